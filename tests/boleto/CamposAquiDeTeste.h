#pragma once
// A record of fields known as the program is compiled, of one text in
// fields of every kind and width, compiled with the library's optimisation,
// so that the paths the compiler takes for widths and values it knows are
// the ones tested; CamposAquiDeTeste.cpp lists the same fields as rows.
#include <cstddef>
#include <initializer_list>
#include <string>

#include "boleto/RegistroCnab.h"

inline constexpr size_t TamanhoCamposAquiDeTeste = 123;

// The record of Texto, its fields written through EscreveCamposAqui.
void EscreveCamposAquiDeTeste(TVEZuRegistroCnab& Registro, const std::string& Texto);
// The same record through EscreveCampos, of the same fields as rows.
void EscreveLinhasDeTeste(TVEZuRegistroCnab& Registro, const std::string& Texto);
