#pragma once

#include "data/pieces/enemy_pieces/enemy_boss_piece_data.h"
#include "data/pieces/enemy_pieces/enemy_crab_piece_data.h"
#include "data/pieces/enemy_pieces/enemy_frog_piece_data.h"
#include "data/pieces/enemy_pieces/enemy_lance_piece_data.h"
#include "data/pieces/enemy_pieces/enemy_sling_piece_data.h"
