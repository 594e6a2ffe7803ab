// The tax table modules over the protocol: the NCM classes with their rules
// per pair of states, the states of the companies, the next code of a
// fiscal nature and the ICMS rates of an origin state.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "Lib/core/KvClientDataSet.h"
#include "platform/data/Field.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/ServidorTeste.h"

namespace {

// Classes 1 (NCM 38151210, with an official row and an EX row of the same
// code) and 2 (39; no NCM row); class 1's lines SP to RJ and SP to BA, with
// BA's internal rate removed.
class TabelasFiscais : public ::testing::Test {
protected:
  void SetUp() override {
    // NCM row 1 has the same code as row 2 and a lower key, so taking the first match would give
    // the EX description instead of the official one. Code 39 has only a row with EX '02', which
    // must not count as official. The rate from 33 to 33 is set to 20 so that the expected value
    // doesn't depend on what the table already holds.
    Executa(Banco.Banco,
            {"insert into CLASSIFICACAOFISCALIPI (PK, CODIGO, DESCRICAO) values (1, '38151210', 'CATALISADORES')",
             "insert into CLASSIFICACAOFISCALIPI (PK, CODIGO, DESCRICAO) values (2, '39', 'PLASTICOS')",
             "insert into NCM (PK, CODIGO, DESCRICAO, EX) values (1, '38151210', 'EX DE CATALISADOR', '01')",
             "insert into NCM (PK, CODIGO, DESCRICAO, EX) values (2, '38151210', 'Catalisadores de niquel', '')",
             "insert into NCM (PK, CODIGO, DESCRICAO, EX) values (3, '39', 'Plasticos EX', '02')",
             "update ALIQUOTASICMSPORESTADO set ALIQUOTA = 20 where FK_ESTADOORIGEM = 33 and FK_ESTADODESTINO = 33",
             "delete from ALIQUOTASICMSPORESTADO where FK_ESTADOORIGEM = 29 and FK_ESTADODESTINO = 29",
             "insert into SITUACAOTRIBUTARIAICMSPORESTADO (PK, FK_CLASSIFICACAOFISCALIPI, FK_ESTADOSORIGEM,"
             " FK_ESTADOSDESTINO, FK_SITUACAOTRIBUTARIAICMS) values (1, 1, 35, 33, 1)",
             "insert into SITUACAOTRIBUTARIAICMSPORESTADO (PK, FK_CLASSIFICACAOFISCALIPI, FK_ESTADOSORIGEM,"
             " FK_ESTADOSDESTINO, FK_SITUACAOTRIBUTARIAICMS) values (2, 1, 35, 29, 1)"});
    EntraComoAdministrador(*Conexao);
    Sh.ParentConnection = Conexao.get();
  }

  std::unique_ptr<TKvClientDataSet> Abre(const std::string& Modulo, const std::string& Provedor,
                                         const std::map<std::string, TValor>& Valores) {
    // Sh is shared by all data sets a test opens, so the module is chosen before the provider is
    // asked for its parameters. Each test here stays with a single module.
    Sh.ChildName = Modulo;
    auto D = std::make_unique<TKvClientDataSet>();
    D->RemoteServer = &Sh;
    D->ProviderName = Provedor;
    D->FetchParams();
    // Parameters that the map doesn't name stay as FetchParams brought them.
    for (const auto& [Nome, Valor] : Valores) D->Params.ParamByName(Nome).Value = Valor;
    D->Abre();
    return D;
  }

  // The named columns of every row, separated by spaces; rows by "|".
  static std::string Colunas(TClientDataSet& D, const std::vector<std::string>& Nomes) {
    std::string Texto;
    // Walks the data set itself, so its cursor is left at the end; a caller that needs a row must
    // position it again.
    for (D.First(); !D.Eof(); D.Next()) {
      if (!Texto.empty()) Texto += "|";
      // Null is spelled out because AsString would give it as empty text, hiding the difference
      // between a missing value and a blank one.
      for (size_t C = 0; C < Nomes.size(); ++C)
        Texto += (C ? " " : "") + (D.FieldByName(Nomes[C]).IsNull() ? std::string("null") : D.FieldByName(Nomes[C]).AsString());
    }
    return Texto;
  }

  TServidorTeste Servidor;
  TBancoTeste Banco{Servidor.Arquivo()};
  // Declared before Sh, which points to it, so Sh is destroyed first.
  std::unique_ptr<TKvSocketConnection> Conexao = Servidor.Conecta();
  TKvSharedConnection Sh;
};

TEST_F(TabelasFiscais, ClassificacoesComDescricaoOficialESeusEstados) {
  // Key 0 lists the classes and any other key picks one. The code matches by its beginning, so
  // 3815 finds 38151210. Both conditions apply together: class 1 doesn't have code 39, so the last
  // case returns no row.
  const struct {
    int Pk;
    const char *Codigo, *Esperado;
  } Casos[] = {
      {0, "", "38151210 Catalisadores de niquel|39 null"},
      {0, "3815", "38151210 Catalisadores de niquel"},
      {2, "", "39 null"},
      {1, "39", ""},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Pk) + " '" + C.Codigo + "'");
    auto D = Abre("DMCadClassificacaoFiscalIPI", "dspCadClassificacaoFiscalIPI",
                  {{"Pk", TValor::Inteiro32(C.Pk)}, {"sCodigo", TValor::Texto(C.Codigo)}});
    // Sorting on the client keeps the expected text independent of the order in which the server
    // returns the rows.
    D->SetIndexFieldNames("Codigo");
    EXPECT_EQ(Colunas(*D, {"Codigo", "DescricaoOficialNCM"}), C.Esperado);
  }

  // The lines of class 1: BA has no internal rate.
  auto D = Abre("DMCadClassificacaoFiscalIPI", "dspCadClassificacaoFiscalIPI",
                {{"Pk", TValor::Inteiro32(1)}, {"sCodigo", TValor::Texto("")}});
  // This local name hides the Linhas function that queries the database for the rest of the test.
  // The nested data set reads the lines of D's current row, here the only one, so D has to stay
  // open while it is used.
  TKvClientDataSet Linhas;
  Linhas.SetDataSetField(&D->FieldByName("QSitTribIcmsPorEstado"));
  Linhas.SetIndexFieldNames("Pk");
  // The internal rate is that of the destination: 20 comes from the row 33 to 33 changed in SetUp.
  // The line to BA must remain with a null rate rather than vanish along with its missing rate
  // row.
  EXPECT_EQ(Colunas(Linhas, {"UFOrigem", "UFDestino", "AliquotaIcmsInterna", "CodigoSTIcms"}),
            "SP RJ 20 0|SP BA null 0");
}

TEST_F(TabelasFiscais, EstadosDasEmpresasUmaVezCadaENuloSemEstado) {
  // Companies 1 and 2 are both in state 35, so SP would appear twice if the provider didn't merge
  // equal states.
  Executa(Banco.Banco, {"update EMPRESAS set FK_ESTADOS = 35 where PK = 1",
                        "insert into EMPRESAS (PK, CODIGO, NOME, FK_GRUPOEMPRESAS, FK_ESTADOS) values (2, 2, 'B', 1, 35)",
                        "insert into EMPRESAS (PK, CODIGO, NOME, FK_GRUPOEMPRESAS, FK_ESTADOS) values (3, 3, 'C', 1, 29)"});
  auto D = Abre("DMCadClassificacaoFiscalIPI", "dspEstados", {});
  D->SetIndexFieldNames("Pk");
  EXPECT_EQ(Colunas(*D, {"SiglaEstados"}), "BA|SP");
  // Company 4 has no state, which must add one null row to the list instead of being left out.
  Executa(Banco.Banco, {"insert into EMPRESAS (PK, CODIGO, NOME, FK_GRUPOEMPRESAS) values (4, 4, 'D', 1)"});
  D = Abre("DMCadClassificacaoFiscalIPI", "dspEstados", {});
  // Abre returned a new data set, so the index has to be set again. Ascending order puts the null
  // key before 29 and 35.
  D->SetIndexFieldNames("Pk");
  EXPECT_EQ(Colunas(*D, {"Pk", "SiglaEstados"}), "null null|29 BA|35 SP");
}

// The next code the nature form asks for a CFOP with its sub-code blank;
// the same code may exist in a company of another group.
TEST_F(TabelasFiscais, ProximoCodigoDaNaturezaPeloProvedor) {
  // Group 1 already uses sub-codes 01 and 02 and group 2 only 01. The natures carry a group and no
  // company, so it is the group that decides which codes are taken.
  Executa(Banco.Banco,
          {"insert into GRUPOEMPRESAS (PK, CODIGO, DESCRICAO) values (2, 2, 'Outro Grupo')",
           "insert into EMPRESAS (PK, CODIGO, NOME, FK_GRUPOEMPRESAS) values (2, 2, 'OUTRA', 2)",
           "insert into NATUREZAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGONATUREZA, DESCRICAO) values (1, 1, '5.102.01', 'VENDA')",
           "insert into NATUREZAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGONATUREZA, DESCRICAO) values (2, 1, '5.102.02', 'VENDA')",
           "insert into NATUREZAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGONATUREZA, DESCRICAO) values (3, 2, '5.102.01', 'VENDA')"});
  // Group 1 goes on to 03 and group 2 to 02; numbering across both groups would give 03 to each.
  const struct {
    int Empresa, Grupo;
    const char* Esperado;
  } Casos[] = {{1, 1, "5.102.03"}, {2, 2, "5.102.02"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Empresa);
    auto D = Abre("DMCadNaturezaFiscal", "dspProxCodigoNaturezaFiscal",
                  {{"FK_EMPRESAS", TValor::Inteiro32(C.Empresa)},
                   {"FK_GRUPOEMPRESAS", TValor::Inteiro32(C.Grupo)},
                   {"CCODNATUREZA", TValor::Texto("5.102.")}});
    EXPECT_EQ(Colunas(*D, {"cResult"}), C.Esperado);
    // Listing the natures after asking for the next code shows that the request itself stores
    // nothing and that each group sees only its own codes.
    auto N = Abre("DMCadNaturezaFiscal", "dspCadNaturezaFiscal",
                  {{"Pk", TValor::Inteiro32(0)},
                   {"FK_EMPRESAS", TValor::Inteiro32(C.Empresa)},
                   {"FK_GRUPOEMPRESAS", TValor::Inteiro32(C.Grupo)}});
    N->SetIndexFieldNames("CodigoNatureza");
    EXPECT_EQ(Colunas(*N, {"CodigoNatureza"}), C.Empresa == 1 ? "5.102.01|5.102.02" : "5.102.01");
  }
}

// The rates of an origin in the destinations' order; a changed rate is
// written to its row.
TEST_F(TabelasFiscais, AliquotasDeUmaOrigemEAlteracao) {
  auto D = Abre("DMCadAliquotaIcms", "dspCadAliquotaIcms", {{"PkEstado", TValor::Inteiro32(35)}});
  // One row for each of the 27 Brazilian federative units as destination. The rate deleted in
  // SetUp has origin 29, so it doesn't reduce the count for origin 35.
  ASSERT_EQ(D->RecordCount(), 27);
  D->First();
  EXPECT_EQ(D->FieldByName("SIGLAESTADOS").AsString(), "AC");
  // Must stop the test on failure, since Edit works on the current row and would otherwise change
  // the rate of another destination.
  ASSERT_TRUE(D->Locate("SIGLAESTADOS", {TValor::Texto("SP")}, 0));
  D->Edit();
  // Built from text so that the rate is an exact decimal and never passes through a binary
  // floating-point value.
  D->FieldByName("ALIQUOTA").SetValue(TValor::Decimal(TDecimal::DeTexto("18")));
  D->Post();
  ASSERT_EQ(D->ApplyUpdates(0), 0);
  // Reads the row from 35 to 35 in the database, not the client's copy; the stored rate comes back
  // with two decimals, as 18.00.
  EXPECT_EQ(Linhas(Banco.Banco, "select ALIQUOTA from ALIQUOTASICMSPORESTADO where FK_ESTADOORIGEM = 35"
                                " and FK_ESTADODESTINO = 35"),
            TLinhas{{"18.00"}});
}

}  // namespace
