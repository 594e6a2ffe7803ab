#pragma once
// The base of every SPED block writer: the period, the written flag, the
// write events and the line counters per register code.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fiscal/sped/TXTClass.h"

// Receives a register's line without its closing delimiter and may change it;
// before and after events receive an empty text and may fill it with a line.
using TWriteRegistroEvent = std::function<void(std::string& ALinha)>;
// Called with a register before it is written; AAbortar true skips it.
template <class TRegistro>
using TCheckRegistroEvent = std::function<void(TRegistro& ARegistro, bool& AAbortar)>;

// Lines written per register code, for the 9900 lines of block 9.
class TContadoresRegistro {
public:
  TContadoresRegistro(std::initializer_list<std::string_view> Registros);
  // A code of four bytes is mostly found in its first slot, here.
  int& operator[](std::string_view Registro) {
    if (Registro.size() == 4) {
      const uint32_t Chave = BytesTXT::Le4(Registro.data());
      if (const uint16_t I = FIndice.data()[Posicao(Chave, FIndice.size() - 1)]; I != 0)
        if (TContador& C = FContadores.data()[I - 1]; C.Chave == Chave) return C.Valor;
    }
    return Contador(Registro);
  }
  int Valor(std::string_view Registro) const;  // 0 for a code of another block
  void Zera();
  // The codes in layout order.
  std::vector<std::string> Registros() const;

private:
  struct TContador {
    std::string_view Registro;
    uint32_t Chave;  // the four bytes of a code of four, as codes are
    int Valor = 0;
  };
  // The counter of a code; a code of four bytes is found by its word in
  // FIndice, any other by a walk.
  const TContador* Procura(std::string_view Registro) const;
  // operator[] past its first slot.
  int& Contador(std::string_view Registro);
  static size_t Posicao(uint32_t Chave, size_t Mascara) {
    return static_cast<size_t>((Chave * 0x9E3779B1u) >> 16) & Mascara;
  }
  std::vector<TContador> FContadores;
  // Open addressing by the code's word: each slot holds a counter's index
  // plus one, 0 for none; twice as many slots as counters, at least.
  std::vector<uint16_t> FIndice;
};

class TVEZuSPED : public TVEZuTXTClass {
public:
  TDateTime DT_INI = 0;
  TDateTime DT_FIN = 0;
  bool BlocoEscrito = false;

  // Frees the register model, empties the buffer and starts an empty model.
  virtual void LimpaBloco() { LimpaLinhas(); }
  // At the start of a generation: the lines and registers counted so far
  // belong to another file.
  virtual void ZeraContagens() = 0;

protected:
  // Adds a line of the block and counts it in the block's line count.
  void EscreveLinha(std::string_view Linha, int64_t& QtdLinhas);
  void EscreveLinha(TLinhaTXT&& Linha, int64_t& QtdLinhas);
  // The closing line X990: counts itself, then writes the block's line count.
  void EscreveEncerramento(std::string_view Registro, int64_t& QtdLinhas,
                           const TWriteRegistroEvent& Antes = {},
                           const TWriteRegistroEvent& Na = {},
                           const TWriteRegistroEvent& Depois = {});
  // A before or after event: the line it gives, if any, is added uncounted.
  // Most events are unset.
  void ChamaEvento(const TWriteRegistroEvent& Evento) {
    if (Evento) ChamaEventoDado(Evento);
  }
  // The on event may change or empty the line before it is added.
  void AdicionaLinhaEvento(std::string Linha, const TWriteRegistroEvent& Evento);
  // The same; without an event, the line stays where it is written.
  [[gnu::always_inline]] void AdicionaLinhaEvento(TLinhaTXT& Linha,
                                                  const TWriteRegistroEvent& Evento) {
    if (Evento)
      AdicionaLinhaEvento(Linha.Fim(), Evento);
    else
      AdicionaLinha(Linha);
  }
  void AdicionaLinhaEvento(TLinhaTXT&& Linha, const TWriteRegistroEvent& Evento) {
    AdicionaLinhaEvento(Linha, Evento);
  }

private:
  void ChamaEventoDado(const TWriteRegistroEvent& Evento);
};
