#pragma once
// The EFD ICMS/IPI family's exception, the enumerations shared by its blocks
// with the codes written for them, and the common shape of its block writers.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "fiscal/sped/RegistroList.h"
#include "fiscal/sped/SPED.h"
#include "platform/base/Erros.h"

namespace SPEDFiscal {

struct EVEZuSPEDFiscalException : EVEZuException {
  using EVEZuException::EVEZuException;
};

// Layout versions "001" to "018".
enum TEFDCodVer : unsigned char {
  vlVersao001, vlVersao002, vlVersao003, vlVersao004, vlVersao005, vlVersao006,
  vlVersao007, vlVersao008, vlVersao009, vlVersao010, vlVersao011, vlVersao012,
  vlVersao013, vlVersao014, vlVersao015, vlVersao016, vlVersao017, vlVersao018,
};

enum TEFDIndPerfil : unsigned char { pfPerfilA, pfPerfilB, pfPerfilC, pfPerfilD };

enum TEFDIndMov : unsigned char {
  imComDados,  // "0": the block's registers follow its opening line
  imSemDados,  // "1": only the opening and closing lines
};

// IND_APUR of C170 (" " for none) and of E500.
enum TEFDIndApuracao : unsigned char { iaMensal, iaDecendial, iaNenhum };

std::string CodVerToStr(TEFDCodVer Valor);
std::string IndPerfilToStr(TEFDIndPerfil Valor);  // empty outside the four profiles
std::string IndMovToStr(TEFDIndMov Valor);

// The opening register X001 of a block.
struct TOpenBlocos {
  TEFDIndMov IND_MOV = imSemDados;
};

// A block writer with its opening register X001, its closing register X990
// (whose member QtdLin counts the block's lines) and its line counters per
// register code.
template <class TAbertura, class TEncerramento, int64_t TEncerramento::*QtdLin>
class TBlocoEFD : public TVEZuSPED {
public:
  const TContadoresRegistro& Contadores() const { return FContadores; }
  TEFDIndMov IndMov() const { return FAbertura.IND_MOV; }
  // The block's line count, kept in its closing register.
  int64_t& QtdLinhas() { return FEncerramento.*QtdLin; }

  void LimpaBloco() override {
    FAbertura = {};
    FEncerramento = {};
    FContadores.Zera();
    LimpaLinhas();
  }

protected:
  explicit TBlocoEFD(std::initializer_list<std::string_view> Registros) : FContadores(Registros) {}

  void Escreve(std::string_view Linha) { EscreveLinha(Linha, QtdLinhas()); }
  void EscreveAbertura(std::string_view Registro) {
    Escreve(CampoTexto(Registro) + CampoInteiro(FAbertura.IND_MOV));
  }
  // One line per item, then the register's counter grows by the list's size.
  template <class TLista, class FLinha>
  void EscreveLista(std::string_view Registro, const TLista& Lista, FLinha Linha) {
    for (const auto& Item : Lista) Escreve(Linha(Item));
    FContadores[Registro] += static_cast<int>(Lista.Count());
  }
  // As EscreveLista, with the before event before the list (also an empty
  // one), the on event on each line and the after event after the list.
  template <class TLista, class FLinha>
  void EscreveListaEventos(std::string_view Registro, const TLista& Lista, FLinha Linha,
                           const TWriteRegistroEvent& Antes, const TWriteRegistroEvent& Na,
                           const TWriteRegistroEvent& Depois) {
    ChamaEvento(Antes);
    for (const auto& Item : Lista) {
      AdicionaLinhaEvento(Linha(Item), Na);
      ++QtdLinhas();
    }
    ChamaEvento(Depois);
    FContadores[Registro] += static_cast<int>(Lista.Count());
  }

  TAbertura FAbertura;
  TEncerramento FEncerramento;
  TContadoresRegistro FContadores;
};

}  // namespace SPEDFiscal
