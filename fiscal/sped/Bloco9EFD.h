#pragma once
// Block 9 of the EFD files of both families: one 9900 entry per register
// code of the file with its line count, the line count of block 9 (9990) and
// of the whole file (9999). The file component adds the entries while it
// writes the other blocks.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "fiscal/sped/BlocoEFD.h"
#include "fiscal/sped/RegistroList.h"

// Block 9 always has data.
struct TRegistro9001 {
  TEFDIndMov IND_MOV = imComDados;
};

struct TRegistro9900 {
  std::string REG_BLC;
  int64_t QTD_REG_BLC = 0;
};
using TRegistro9900List = TRegistroList<TRegistro9900>;

struct TRegistro9990 {
  int64_t QTD_LIN_9 = 0;
};

struct TRegistro9999 {
  int64_t QTD_LIN = 0;
};

class TBloco9EFD : public TVEZuSPED {
public:
  TRegistro9001& PegaRegistro9001() { return F9001; }
  TRegistro9900List& PegaRegistro9900() { return F9900; }
  TRegistro9990& PegaRegistro9990() { return F9990; }
  TRegistro9999& PegaRegistro9999() { return F9999; }

  void AdicionaEntrada(std::string_view Registro, int64_t Quantidade);
  // A written block's entries: its opening register, every register code
  // written (and, with data, those of Sempre even when none was) in layout
  // order, its closing register.
  void AdicionaEntradasBloco(std::string_view Abertura, const TContadoresRegistro& Contadores,
                             bool ComDados, std::string_view Encerramento,
                             std::initializer_list<std::string_view> Sempre = {});
  // Block 9's own entries; the one of 9900 counts itself and the two after it.
  void AdicionaEntradasBloco9();
  void ZeraContagens() override;  // no entry and both counts at 0
  void LimpaBloco() override;

protected:
  void Escreve9001();
  void Escreve9900();  // also counts the 9990 and 9999 lines still to come
  void Escreve9990();
  void Escreve9999();

private:
  TRegistro9001 F9001;
  TRegistro9900List F9900;
  TRegistro9990 F9990;
  TRegistro9999 F9999;
};
