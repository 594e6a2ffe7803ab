#pragma once
// The counter's sale operation for the counter's tests: operation 20 whose
// natures are all nature 60 ("5102"), so that every product sold gets its
// nature.
#include <string>
#include <vector>

inline std::vector<std::string> OperacaoVendaCaixaTeste() {
  return {"insert into NATUREZAFISCAL (PK, CODIGONATUREZA, DESCRICAO, INCORPORANOTOTAL, FATURAMENTO, FK_GRUPOEMPRESAS)"
          " values (60, '5102', 'VENDA', 'S', 'S', 1)",
          "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_GRUPOEMPRESAS, FK_NATUREZACONSUMIDOR,"
          " FK_NATUREZAESTADUALSTRIB, FK_NATUREZAINTERESTADUAL, FK_NATUREZAINTERESTADUALSTRIB,"
          " FK_NATUREZAINTERNACIONAL, FK_NATUREZALOCAL, FK_NATUREZAZFM) values (20, 20, 'VENDA', 'S', 1, 60, 60, 60,"
          " 60, 60, 60, 60)"};
}
