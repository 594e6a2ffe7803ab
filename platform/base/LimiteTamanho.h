#pragma once
// The most bytes taken from outside, a web service's answer or a file read
// from disk: each service sets its own, above its biggest real answer.
#include <cstddef>
#include <string>

// A web service's answers with a few hundred documents at most stay far below.
constexpr size_t TamanhoMaximoPadrao = size_t{64} << 20;

// "<OQue> maior que o limite de <Maximo> bytes." when Tamanho passes Maximo,
// else empty.
std::string AlemDoLimite(size_t Tamanho, size_t Maximo, const std::string& OQue);
