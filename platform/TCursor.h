/*
 * Mouse cursor shapes a control can show.
 */
#pragma once

enum TCursor { crDefault, crIBeam, crHandPoint };
