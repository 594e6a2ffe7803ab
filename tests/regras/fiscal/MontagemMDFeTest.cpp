// The record's codes and the MDF-e codes they are written as, the edges
// of each column.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "regras/fiscal/MontagemMDFe.h"

TEST(CodigoMDFeDoRegistro, CadaColunaComSuasBordas) {
  struct TCaso {
    const char* Coluna;
    const char* Valor;
    const char* Codigo;
  };
  const std::vector<TCaso> Casos = {
      {"FK_ModalidadeTransporte", "1", "1"}, {"FK_ModalidadeTransporte", "4", "4"},
      {"FK_ModalidadeTransporte", "5", ""},  {"FK_ModalidadeTransporte", "", ""},
      {"FK_TipoVeiculo", "0", "06"},         {"FK_TipoVeiculo", "6", "06"},
      {"FK_TipoVeiculo", "1", "01"},         {"FK_TipoVeiculo", "5", "05"},
      {"FK_TipoVeiculo", "7", ""},           {"FK_TipoCarroceria", "0", "00"},
      {"FK_TipoCarroceria", "5", "05"},      {"FK_TipoCarroceria", "7", ""},
      {"FK_TipoUnidadeTransporte", "1", "1"}, {"FK_TipoUnidadeTransporte", "7", "7"},
      {"FK_TipoUnidadeTransporte", "0", ""}, {"FK_TipoUnidadeCarga", "3", "3"},
      {"FK_TipoUnidadeCarga", "5", ""},      {"UnidadeMedida", "M3", "00"},
      {"UnidadeMedida", "KG", "01"},         {"UnidadeMedida", "kg", ""},
      {"UnidadeMedida", "TON", "02"},        {"UnidadeMedida", "UNIDADE", "03"},
      {"UnidadeMedida", "LITROS", "04"},     {"UnidadeMedida", "MMBTU", "05"},
      {"FK_TipoRodado", "1", ""},
  };
  for (const TCaso& C : Casos)
    EXPECT_EQ(C.Codigo, CodigoMDFeDoRegistro(C.Coluna, C.Valor)) << C.Coluna << " " << C.Valor;
}
