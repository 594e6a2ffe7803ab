/*
 * Counts the lines written per register code and adds a block's lines to the buffer of the base
 * class. The constructor builds an open-addressing index that later lookups probe with the same
 * Posicao and mask. The EscreveLinha methods add a line and then raise the block's count, while
 * lines given by events are added without being counted.
 */
#include "fiscal/sped/SPED.h"

#include <cassert>
#include <utility>

namespace {

// A key of 0 stands for no key: a code of another length stays out of FIndice and is found by
// comparing its text.
uint32_t ChaveDoRegistro(std::string_view Registro) {
  return Registro.size() == 4 ? BytesTXT::Le4(Registro.data()) : 0;
}

}  // namespace

TContadoresRegistro::TContadoresRegistro(std::initializer_list<std::string_view> Registros) {
  for (std::string_view R : Registros) FContadores.push_back({R, ChaveDoRegistro(R), 0});
  // A power of two lets Tamanho - 1 serve as the mask, and at least half the slots stay empty, so
  // a probe for an unknown code ends. Five counters need 10 slots, so Tamanho goes 4, 8, 16.
  size_t Tamanho = 4;
  while (Tamanho < 2 * FContadores.size()) Tamanho *= 2;
  FIndice.assign(Tamanho, 0);
  for (size_t I = 0; I < FContadores.size(); ++I) {
    const uint32_t Chave = FContadores[I].Chave;
    if (Chave == 0) continue;
    // The first counter of a code is the one found.
    size_t P = Posicao(Chave, Tamanho - 1);
    while (FIndice[P] != 0 && FContadores[FIndice[P] - 1].Chave != Chave)
      P = (P + 1) & (Tamanho - 1);
    if (FIndice[P] == 0) FIndice[P] = static_cast<uint16_t>(I + 1);
  }
}

const TContadoresRegistro::TContador* TContadoresRegistro::Procura(
    std::string_view Registro) const {
  if (const uint32_t Chave = ChaveDoRegistro(Registro); Chave != 0) {
    const size_t Mascara = FIndice.size() - 1;
    for (size_t P = Posicao(Chave, Mascara); FIndice[P] != 0; P = (P + 1) & Mascara)
      if (const TContador& C = FContadores[FIndice[P] - 1]; C.Chave == Chave) return &C;
    return nullptr;
  }
  for (const TContador& C : FContadores)
    if (C.Registro == Registro) return &C;
  return nullptr;
}

int& TContadoresRegistro::Contador(std::string_view Registro) {
  if (const TContador* C = Procura(Registro)) return const_cast<TContador*>(C)->Valor;
  assert(!"register code without a counter");
  return FContadores.front().Valor;
}

int TContadoresRegistro::Valor(std::string_view Registro) const {
  const TContador* C = Procura(Registro);
  return C ? C->Valor : 0;
}

void TContadoresRegistro::Zera() {
  for (TContador& C : FContadores) C.Valor = 0;
}

std::vector<std::string> TContadoresRegistro::Registros() const {
  std::vector<std::string> Codigos;
  for (const TContador& C : FContadores) Codigos.emplace_back(C.Registro);
  return Codigos;
}

void TVEZuSPED::ChamaEventoDado(const TWriteRegistroEvent& Evento) {
  // An event that leaves the text empty adds no line.
  std::string Linha;
  Evento(Linha);
  if (!Linha.empty()) AdicionaLinha(Linha);
}

void TVEZuSPED::AdicionaLinhaEvento(std::string Linha, const TWriteRegistroEvent& Evento) {
  if (Evento) Evento(Linha);
  AdicionaLinhaReusa(std::move(Linha));
}

void TVEZuSPED::EscreveLinha(std::string_view Linha, int64_t& QtdLinhas) {
  AdicionaLinha(Linha);
  ++QtdLinhas;
}

void TVEZuSPED::EscreveLinha(TLinhaTXT&& Linha, int64_t& QtdLinhas) {
  AdicionaLinha(std::move(Linha));
  ++QtdLinhas;
}

void TVEZuSPED::EscreveEncerramento(std::string_view Registro, int64_t& QtdLinhas,
                                    const TWriteRegistroEvent& Antes,
                                    const TWriteRegistroEvent& Na,
                                    const TWriteRegistroEvent& Depois) {
  ChamaEvento(Antes);
  // Raised before the line is built, so that the total includes it: a block of 4 lines closes with
  // 5.
  ++QtdLinhas;
  AdicionaLinhaEvento(Linha(Registro).Inteiro(QtdLinhas).Pronta(), Na);
  ChamaEvento(Depois);
}
