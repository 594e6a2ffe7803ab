#pragma once
// The JSON documents of the providers whose layouts are JSON: the values
// written as those layouts ask (integers of texts, amounts rounded so that
// no binary noise is written) and the members read with their defaults.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "nfse/core/NFSeEscritorLeitor.h"
#include "platform/base/DataHora.h"

namespace NFSe {

// The trimmed text read as a whole decimal number (leading zeros allowed),
// else 0: "00012" gives 12, "A1" and "01310-100" give 0.
int64_t InteiroDoTexto(std::string_view Texto);
// The value rounded half away from zero to Casas places, as the double
// nearest that decimal (100 is written "100.0", 94.5 "94.5").
double ValorJson(double Valor, int Casas);

// A member as text: a string as it is, any other value as JSON writes it;
// missing or null: empty.
std::string TextoJson(const nlohmann::json& Objeto, std::string_view Nome);
// A member as a number, or a text holding one; else 0.
double NumeroJson(const nlohmann::json& Objeto, std::string_view Nome);
// The member when it is an object; none otherwise.
const nlohmann::json* ObjetoJson(const nlohmann::json& Objeto, std::string_view Nome);

// A date "yyyy-MM-dd" read by position; no date (0) when it is not one.
TDateTime LeDataPorPosicao(const std::string& Texto);
// A date-time read by position: characters 1-4 the year, 6-7 the month,
// 9-10 the day, 12-13, 15-16 and 18-19 the time (missing parts 0) and the
// digits of 21-23 the milliseconds.
TDateTime LeDataHoraPorPosicao(const std::string& Texto);

// A JSON layout's output: the writer's alerts and document cleared, then
// {Raiz: Gera()} as the one line of its text, with no break after it.
bool GravaDocumentoJson(TNFSeWClass& Escritor, const std::string& Raiz,
                        const std::function<nlohmann::ordered_json()>& Gera);

}  // namespace NFSe
