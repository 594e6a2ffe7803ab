/*
 * Holds the inventories, each H005 with its H010 items, and declares the block that fills and
 * writes them. Items go to the newest H005, so one inventory is completed before the next is
 * created. WriteRegistroH001 puts out the opening line and the tree, WriteRegistroH990 the closing
 * count.
 */
#pragma once
// Block H of the EFD ICMS/IPI file: the stock inventory.
#include <cstdint>
#include <string>

#include "fiscal/sped/icmsipi/Tipos.h"
#include "platform/base/Currency.h"
#include "platform/base/Decimal.h"

namespace SPEDFiscal {

class TBloco_0;

// Written "01" to "06".
enum TEFDMotInv : unsigned char {
  miFinalPeriodo, miMudancaTributacao, miBaixaCadastral, miRegimePagamento,
  miDeterminacaoFiscos, miControleMercadoriasST,
};

struct TRegistroH010 {
  std::string COD_ITEM, UNID;
  // Written with three decimals and VL_UNIT with six; VL_ITEM is not worked out from them.
  TDecimal QTD;
  TDecimal VL_UNIT;
  Currency VL_ITEM;
  int IND_PROP = 0;
  std::string COD_PART, TXT_COMPL, COD_CTA;
  // Goes into the line only when the period starts in 2015 or later, brought to two decimals.
  TDecimal VL_ITEM_IR;
};
using TRegistroH010List = TRegistroList<TRegistroH010>;

struct TRegistroH005 {
  TDateTime DT_INV = 0;
  // Set by the caller: adding an H010 does not change it.
  Currency VL_INV;
  TEFDMotInv MOT_INV = miFinalPeriodo;
  TRegistroH010List RegistroH010;
};
using TRegistroH005List = TRegistroList<TRegistroH005>;

struct TRegistroH001 : TOpenBlocos {
  TRegistroH005List RegistroH005;
};

struct TRegistroH990 {
  int64_t QTD_LIN_H = 0;
};

class TBloco_H : public TBlocoEFD<TRegistroH001, TRegistroH990, &TRegistroH990::QTD_LIN_H> {
public:
  TBloco_H() : TBlocoEFD({"H005", "H010", "H011", "H020", "H030"}) {}

  TBloco_0* Bloco_0 = nullptr;  // register 0000's COD_VER and IND_PERFIL

  TRegistroH001& PegaRegistroH001() { return FAbertura; }
  TRegistroH990& PegaRegistroH990() { return FEncerramento; }
  TRegistroH005& CriaRegistroH005() { return FAbertura.RegistroH005.New(); }
  TRegistroH010& CriaRegistroH010();  // in the last H005

  void WriteRegistroH001();  // with every H005 and H010
  void WriteRegistroH990() { EscreveEncerramento("H990", FEncerramento.QTD_LIN_H); }

private:
  void WriteRegistroH005();
  void WriteRegistroH010(const TRegistroH005& Inventario);
};

}  // namespace SPEDFiscal
