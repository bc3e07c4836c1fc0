/*
 * The bevel cuts and border styles a panel frame uses.
 */
#pragma once

enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };
enum TBorderStyle { bsNone, bsSingle };
