// The maintenance queries over a real database: the company's quotations
// and orders by dates, warranty, customer, status, serial number and asset
// tag, each with its product row's invoices, and a document's items.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/db/Query.h"
#include "server/modules/Modulos.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/modules/NiveisModulo.h"

namespace {

// Seeds a database copy with GravaAssistencia and runs the module's queries by name through
// LeQueryDoModulo, comparing rows written as text with their columns joined by bars. Filtro builds
// the parameter set that QOrcamento and QPedidos share, so a case changes one filter and leaves
// the others neutral. The two item queries take just the key of their document. The expected texts
// follow from the seeded keys and codes, so a changed insert has to be carried into them.
constexpr const char* ClasseAssistencia = "TRDMConAssistenciaTecnica";

// Quotations 60 (code 3, 10/02, customer 8, serial FX-1, asset P-1, with
// warranty, in diagnosis, sold on invoice 303) and 61 (code 4, 20/02,
// customer 9, serial FX-2, no warranty, open) of company 1; 62 of company 2;
// order 70 (code 5, 21/02) made from 60 on 60's product row, in maintenance.
void GravaAssistencia(TKvDataBase& Banco) {
  // Parents come before the rows that name them: product row 80 needs customer 8, invoice 3,
  // quotation 60 and order 70 in place. Item 91, with code 2, is written before item 90, with code
  // 1, so a listing that merely followed insertion would come out in the wrong order.
  Executa(Banco,
          {"insert into EMPRESAS (PK, CODIGO, NOME) values (2, 2, 'SEGUNDA')",
           "insert into ENTIDADES (PK, FK_EMPRESAS, CODIGO, NOME) values (8, 1, 8, 'OFICINA')",
           "insert into ENTIDADES (PK, FK_EMPRESAS, CODIGO, NOME) values (9, 1, 9, 'GARAGEM')",
           "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA) values (3, 1, 303)",
           "insert into ORCAMENTOMANUTENCAO (PK, FK_EMPRESAS, CODIGO, DATA, VALORTOTAL) values (60, 1, 3, '2026-02-10', 80)",
           "insert into ORCAMENTOMANUTENCAO (PK, FK_EMPRESAS, CODIGO, DATA, VALORTOTAL) values (61, 1, 4, '2026-02-20', 40)",
           "insert into ORCAMENTOMANUTENCAO (PK, FK_EMPRESAS, CODIGO, DATA) values (62, 2, 9, '2026-02-10')",
           "insert into PEDIDOMANUTENCAO (PK, FK_EMPRESAS, CODIGO, DATA, VALORTOTAL) values (70, 1, 5, '2026-02-21', 50)",
           "insert into PRODUTOSEMMANUTENCAO (PK, FK_ORCAMENTOMANUTENCAO, FK_PEDIDOMANUTENCAO, FK_ENTIDADES,"
           " NUMERODESERIE, CONTROLEPATRIMONIAL, GARANTIA, FK_NFSVENDA) values (80, 60, 70, 8, 'FX-1', 'P-1', 'S', 3)",
           "insert into PRODUTOSEMMANUTENCAO (PK, FK_ORCAMENTOMANUTENCAO, FK_ENTIDADES, NUMERODESERIE, GARANTIA)"
           " values (81, 61, 9, 'FX-2', 'N')",
           "insert into PRODUTOSEMMANUTENCAO (PK, FK_ORCAMENTOMANUTENCAO, FK_ENTIDADES, GARANTIA) values (82, 62, 8, 'S')",
           "insert into HISTORICOORCAMENTOMANUTENCAO (FK_ORCAMENTOMANUTENCAO, FK_SITUACAOORCAMENTOMANUTENCAO, DATA)"
           " values (60, 2, '2026-02-10')",
           "insert into HISTORICOORCAMENTOMANUTENCAO (FK_ORCAMENTOMANUTENCAO, FK_SITUACAOORCAMENTOMANUTENCAO, DATA)"
           " values (61, 1, '2026-02-20')",
           "insert into HISTORICOPEDIDOMANUTENCAO (PK, FK_PEDIDOMANUTENCAO, FK_SITUACAOPEDIDOMANUTENCAO, DATA)"
           " values (1, 70, 2, '2026-02-21')",
           "insert into ITENSORCAMENTOMANUTENCAO (PK, FK_ORCAMENTOMANUTENCAO, CODIGOITEM, QUANTIDADE, VALORUNITARIO,"
           " VALORTOTAL, APROVADO) values (91, 60, 2, 1, 30, 30, 'N')",
           "insert into ITENSORCAMENTOMANUTENCAO (PK, FK_ORCAMENTOMANUTENCAO, CODIGOITEM, QUANTIDADE, VALORUNITARIO,"
           " VALORTOTAL, APROVADO) values (90, 60, 1, 2, 25, 50, 'S')",
           "insert into ITENSPEDIDOMANUTENCAO (PK, FK_PEDIDOMANUTENCAO, CODIGOITEM, QUANTIDADE, VALORUNITARIO,"
           " VALORTOTAL) values (95, 70, 1, 2, 25, 50)"});
}

// The company is fixed at 1. The neutral values are 1899-12-30 for either date, T for the
// warranty, 0 for customer and status and a single blank for the serial number and the asset tag;
// with all of them QOrcamento answers both quotations of the company.
TParametrosQuery Filtro(const char* Inicial, const char* Final, const char* Garantia, int Entidade, int Situacao,
                        const char* Serie, const char* Patrimonio) {
  return {{"iFK_Empresas", I(1)},
          {"dInicial", TValor::Texto(Inicial)},
          {"dFinal", TValor::Texto(Final)},
          {"sGarantia", TValor::Texto(Garantia)},
          {"iFK_Entidades", I(Entidade)},
          {"iFK_Situacao", I(Situacao)},
          {"sNumeroDeSerie", TValor::Texto(Serie)},
          {"sControlePatrimonial", TValor::Texto(Patrimonio)}};
}

}  // namespace

// Each filter alone, and none: the company's quotations only.
TEST(ConAssistenciaTecnica, OrcamentosPelosFiltros) {
  TBancoTeste B(CopiaBancoModelo());
  GravaAssistencia(B.Banco);
  const char* const Vazia = "1899-12-30";
  // With 2026-02-15 as the initial date, quotation 61 of 20/02 stays and 60 of 10/02 drops; as the
  // final date it does the reverse. Quotation 62 has the date, customer and warranty of 60, so
  // those filters cannot be what keeps it out of the answers.
  const struct {
    TParametrosQuery Parametros;
    std::vector<std::string> Esperado;
  } Casos[] = {
      {Filtro(Vazia, Vazia, "T", 0, 0, " ", " "), {"3|OFICINA|Em Diagnostico|303", "4|GARAGEM|Em Aberto|null"}},
      {Filtro("2026-02-15", Vazia, "T", 0, 0, " ", " "), {"4|GARAGEM|Em Aberto|null"}},
      {Filtro(Vazia, "2026-02-15", "T", 0, 0, " ", " "), {"3|OFICINA|Em Diagnostico|303"}},
      {Filtro(Vazia, Vazia, "S", 0, 0, " ", " "), {"3|OFICINA|Em Diagnostico|303"}},
      {Filtro(Vazia, Vazia, "N", 0, 0, " ", " "), {"4|GARAGEM|Em Aberto|null"}},
      {Filtro(Vazia, Vazia, "T", 9, 0, " ", " "), {"4|GARAGEM|Em Aberto|null"}},
      {Filtro(Vazia, Vazia, "T", 0, 2, " ", " "), {"3|OFICINA|Em Diagnostico|303"}},
      {Filtro(Vazia, Vazia, "T", 0, 0, "FX-2", " "), {"4|GARAGEM|Em Aberto|null"}},
      {Filtro(Vazia, Vazia, "T", 0, 0, " ", "P-1"), {"3|OFICINA|Em Diagnostico|303"}},
  };
  for (const auto& C : Casos) {
    // The label is the first expected row, so a case must expect at least one: front() on an empty
    // vector is undefined.
    SCOPED_TRACE(C.Esperado.front());
    // Rows are compared in sequence, code 3 before code 4. Quotation 61 names no sale invoice and
    // must still be answered, with null in that column.
    EXPECT_EQ(LeQueryDoModulo(B.Banco, ClasseAssistencia, "QOrcamento", C.Parametros,
                              {"CODIGO", "NOMECLIENTE", "DESCRICAOSITUACAO", "CODIGONFSVENDA"}),
              C.Esperado);
  }
}

// The order with the quotation it came from; the items of each in order.
TEST(ConAssistenciaTecnica, PedidosComOrcamentoEItens) {
  TBancoTeste B(CopiaBancoModelo());
  GravaAssistencia(B.Banco);
  // Product row 80 names both quotation 60 and order 70, and it is the link that puts quotation
  // code 3 beside order code 5. The date was stored as 2026-02-10 and is read back as 10/02/2026.
  EXPECT_EQ(LeQueryDoModulo(B.Banco, ClasseAssistencia, "QPedidos",
                            Filtro("1899-12-30", "1899-12-30", "T", 0, 0, " ", " "),
                            {"CODIGOPEDIDO", "CODIGOORCAMENTO", "DATAORCAMENTO", "DESCRICAOSITUACAO", "NUMERODESERIE"}),
            (std::vector<std::string>{"5|3|10/02/2026|Em Manutenção|FX-1"}));
  // The items come by CODIGOITEM, 1 then 2, against their insertion order, and the item not
  // approved is listed too.
  EXPECT_EQ(LeQueryDoModulo(B.Banco, ClasseAssistencia, "QItensOrcamento", {{"iFK_OrcamentoManutencao", I(60)}},
                            {"CODIGOITEM", "APROVADO", "VALORTOTAL"}),
            (std::vector<std::string>{"1|S|50.00", "2|N|30.00"}));
  // The quantity 2 is read back as 2.000000, with six decimals, while the money columns above show
  // two.
  EXPECT_EQ(LeQueryDoModulo(B.Banco, ClasseAssistencia, "QItensPedido", {{"iFK_PedidoManutencao", I(70)}},
                            {"CODIGOITEM", "QUANTIDADE"}),
            (std::vector<std::string>{"1|2.000000"}));
}
