local t = {} for i = 1, 1e9 do t[i] = string.rep("x", 64) .. i end
