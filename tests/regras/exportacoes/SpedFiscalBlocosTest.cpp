// Blocks D, E, G, H, K and 1 of the SPED Fiscal file over row sets in
// memory, on the exact lines written (values worked by hand), each file also
// passing the structural check of the published layout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/regras/exportacoes/ConjuntosSpedTeste.h"

namespace {

using namespace RegrasSpedFiscal;

TDateTime DiaBlocos(int Dia, int Mes, int Ano) { return EncodeDate(Ano, Mes, Dia); }

void EmpresaBlocos(TConjuntosSpedTeste& T, const std::string& Tipo = "I") {
  LinhaSped(T.Empresas, {{"Codigo", "1"},
                         {"CNPJ", "11.222.333/0001-81"},
                         {"Nome", "INDUSTRIA MODELO LTDA"},
                         {"InscrEstad", "110.042.490.114"},
                         {"CodigoMunicipio", "3550308"},
                         {"SiglaEstados", "SP"},
                         {"TipoEmpresa", Tipo},
                         {"PerfilSPEDFiscal", "A"},
                         {"E116_COD_REC", "046-2"},
                         {"FK_TipoContribuinteIpi", "1"},
                         {"CodigoTipoContribuinteIpi", "1"}});
  LinhaSped(T.Entidades, {{"Codigo", "7"}, {"Nome", "CLIENTE"}, {"CodigoBacen", "1058"}, {"CNPJ", "04.252.011/0001-10"}});
  LinhaSped(T.Entidades, {{"Codigo", "9"}, {"Nome", "DEPOSITARIO"}, {"CodigoBacen", "1058"}, {"CNPJ", "11.444.777/0001-61"}});
}

void EstadosBlocos(TConjuntosSpedTeste& T, std::initializer_list<const char*> Siglas) {
  for (const char* S : Siglas) LinhaSped(T.Estados, {{"SiglaEstados", S}});
}

// An exit of the month with the ICMS debit and an entry with the credit.
void IcmsBlocos(TConjuntosSpedTeste& T, const std::string& Debito, const std::string& Credito) {
  LinhaSped(T.NFSaida, {{"EntradaSaida", "S"}, {"CodigoModeloDF", "55"}, {"SerieNotaFiscal", "1"}, {"CodigoNota", "1"},
                        {"CodigoEntidade", "7"}, {"DataEmissao", "05/03/2024"}, {"Fk_FinalidadeEmissaoNF", "1"}});
  LinhaSped(T.C190NFSaida, {{"CodigoSituacaoTributariaIcms", "0"}, {"CodigoNatureza", "5.102"},
                            {"AliquotaIcms", "18"}, {"ValorItem", "1"}, {"BaseIcms", "1"}, {"ValorIcms", Debito}});
  LinhaSped(T.NFEntrada, {{"ModeloNotaFiscal", "55"}, {"SerieNota", "1"}, {"CodigoNota", "2"},
                          {"CodigoEntidade", "7"}, {"DataEmissao", "01/03/2024"}, {"DataLancamento", "02/03/2024"}});
  LinhaSped(T.C190NFEntrada, {{"CodigoSituacaoTributariaIcms", "0"}, {"CodigoNatureza", "1.102"},
                              {"AliquotaIcms", "18"}, {"ValorItem", "1"}, {"BaseIcms", "1"}, {"ValorIcms", Credito}});
}

void ProdutoBlocos(TConjuntosSpedTeste& T, const char* Codigo, const char* Tipo) {
  LinhaSped(T.Produtos, {{"CodigoProduto", Codigo}, {"Descricao", std::string("PRODUTO ") + Codigo},
                         {"CodigoUnidade", "UN"}, {"CodigoTipoProduto", Tipo}, {"CodigoClassFiscalIpi", "8471.30.12"},
                         {"AliquotaIcms", "18"}});
}

// The lines of the registers, in the file's order.
std::vector<std::string> LinhasBlocos(const std::string& Texto, std::initializer_list<const char*> Registros) {
  std::vector<std::string> R;
  for (size_t I = 0; I < Texto.size();) {
    const size_t F = Texto.find("\r\n", I);
    const std::string L = Texto.substr(I, F - I);
    for (const char* Registro : Registros)
      if (L.rfind(std::string("|") + Registro + "|", 0) == 0) R.push_back(L);
    if (F == std::string::npos) break;
    I = F + 2;
  }
  return R;
}

}  // namespace

TEST(BlocosSpedFiscal, ApuracaoIcmsPorDebitosECreditos) {
  const struct {
    const char *Debito, *Credito;
    std::vector<std::string> Linhas;
  } Casos[] = {
      {"1000", "1200",
       {"|E110|1000,00|0,00|0,00|0,00|1200,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|200,00|0,00|"}},
      {"1500", "1200",
       {"|E110|1500,00|0,00|0,00|0,00|1200,00|0,00|0,00|0,00|0,00|300,00|0,00|300,00|0,00|0,00|",
        "|E116|000|300,00|01032024|046-2|||||032024|"}},
      {"1200.01", "1200",
       {"|E110|1200,01|0,00|0,00|0,00|1200,00|0,00|0,00|0,00|0,00|0,01|0,00|0,01|0,00|0,00|",
        "|E116|000|0,01|01032024|046-2|||||032024|"}},
  };
  for (const auto& C : Casos) {
    TConjuntosSpedTeste T;
    EmpresaBlocos(T);
    EstadosBlocos(T, {"SP"});
    IcmsBlocos(T, C.Debito, C.Credito);
    const TArquivoSped A = GeraSped(T, DiaBlocos(1, 3, 2024));
    EXPECT_EQ(LinhasBlocos(A.Texto, {"E110", "E116"}), C.Linhas) << C.Debito;
    EXPECT_EQ(LinhasBlocos(A.Texto, {"E001", "E100"}),
              (std::vector<std::string>{"|E001|0|", "|E100|01032024|31032024|"}));
    EXPECT_EQ(FalhasSped(A.Texto, DiaBlocos(1, 3, 2024)), std::vector<std::string>{}) << C.Debito;
  }
}

TEST(BlocosSpedFiscal, SubstituicaoEDifalPorEstado) {
  TConjuntosSpedTeste T;
  EmpresaBlocos(T);
  EstadosBlocos(T, {"SP", "EX", "RJ", "MG"});
  LinhaSped(T.E210, {{"UF", "SP"}, {"EntradaSaida", "E"}, {"Devolucao", "S"}, {"ValorIcmSubstTrib", "30"}});
  LinhaSped(T.E210, {{"UF", "SP"}, {"EntradaSaida", "S"}, {"Devolucao", "N"}, {"ValorIcmSubstTrib", "100"}});
  LinhaSped(T.E210, {{"UF", "MG"}, {"EntradaSaida", "S"}, {"Devolucao", "S"}, {"ValorIcmSubstTrib", "12.5"}});
  LinhaSped(T.E310, {{"UF", "RJ"}, {"ValorFCPUFDestino", "10"}, {"ValorIcmsInterEstUFDestino", "50"},
                     {"ValorIcmsInterEstUFRemetente", "0"}});
  const TArquivoSped A = GeraSped(T, DiaBlocos(1, 3, 2024));
  EXPECT_EQ(LinhasBlocos(A.Texto, {"E200", "E210", "E250"}),
            (std::vector<std::string>{
                "|E200|SP|01032024|31032024|",
                "|E210|1|0,00|30,00|0,00|0,00|0,00|100,00|0,00|0,00|70,00|0,00|70,00|0,00|0,00|",
                "|E250|001|70,00||000|||||032024|",
                "|E200|RJ|01032024|31032024|",
                "|E210|0|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|",
                "|E200|MG|01032024|31032024|",
                // Returns only: nothing to pay, the returns carried as credit.
                "|E210|0|0,00|12,50|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|12,50|0,00|",
            }));
  EXPECT_EQ(LinhasBlocos(A.Texto, {"E300", "E310"}),
            (std::vector<std::string>{
                "|E300|SP|01032024|31032024|",
                "|E310|0|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|"
                "0,00|0,00|",
                "|E300|RJ|01032024|31032024|",
                "|E310|1|50,00|50,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|10,00|10,00|0,00|0,00|0,00|0,00|0,00|"
                "0,00|0,00|0,00|",
                "|E300|MG|01032024|31032024|",
                "|E310|0|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|"
                "0,00|0,00|",
            }));
  EXPECT_EQ(FalhasSped(A.Texto, DiaBlocos(1, 3, 2024)), std::vector<std::string>{});
}

TEST(BlocosSpedFiscal, TodosOsEstadosMenosEX) {
  TConjuntosSpedTeste T;
  EmpresaBlocos(T);
  EstadosBlocos(T, {"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA",
                    "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO", "EX"});
  const TArquivoSped A = GeraSped(T, DiaBlocos(1, 3, 2024));
  EXPECT_EQ(LinhasBlocos(A.Texto, {"E200"}).size(), 27u);
  EXPECT_EQ(LinhasBlocos(A.Texto, {"E210"}).size(), 27u);
  EXPECT_EQ(LinhasBlocos(A.Texto, {"E300"}).size(), 27u);
  EXPECT_EQ(LinhasBlocos(A.Texto, {"E310"}).size(), 27u);
  EXPECT_TRUE(LinhasBlocos(A.Texto, {"E250"}).empty());
}

TEST(BlocosSpedFiscal, ApuracaoIpiDaIndustria) {
  const struct {
    const char* CreditoIpi;
    const char* E520;
  } Casos[] = {
      // Debits 30,00 below credits 100,00: 70,00 carried.
      {"100", "|E520|0,00|30,00|100,00|0,00|0,00|70,00|0,00|"},
      // Debits 30,00 above credits 10,00: 20,00 owed.
      {"10", "|E520|0,00|30,00|10,00|0,00|0,00|0,00|20,00|"},
  };
  for (const auto& C : Casos) {
    TConjuntosSpedTeste T;
    EmpresaBlocos(T);
    LinhaSped(T.E510, {{"CodigoNatureza", "1.101"}, {"CodigoSituacaoTributariaIpi", "9"}, {"ValorItem", "100"}});
    LinhaSped(T.E510, {{"CodigoNatureza", "5.101"}, {"CodigoSituacaoTributariaIpi", "2"}, {"ValorItem", "200"},
                       {"BaseIpi", "200"}, {"ValorIpi", "20"}});
    LinhaSped(T.E510, {{"CodigoNatureza", "5.101"}, {"CodigoSituacaoTributariaIpi", "2"}, {"ValorItem", "100"},
                       {"BaseIpi", "100"}, {"ValorIpi", "10"}});
    LinhaSped(T.E510, {{"CodigoNatureza", "5.102"}, {"CodigoSituacaoTributariaIpi", "9"}, {"ValorItem", "50"}});
    LinhaSped(T.E510, {{"CodigoNatureza", "1.102"}, {"CodigoSituacaoTributariaIpi", "0"}, {"ValorItem", "1000"},
                       {"BaseIpi", "1000"}, {"ValorIpi", C.CreditoIpi}});
    const TArquivoSped A = GeraSped(T, DiaBlocos(1, 3, 2024));
    const std::string Credito = std::string(C.CreditoIpi) + ",00";
    EXPECT_EQ(LinhasBlocos(A.Texto, {"E500", "E510", "E520"}),
              (std::vector<std::string>{"|E500|0|01032024|31032024|", "|E510|1101|49|100,00|0,00|0,00|",
                                        "|E510|5101|52|300,00|300,00|30,00|", "|E510|5102|99|50,00|0,00|0,00|",
                                        "|E510|1102|00|1000,00|1000,00|" + Credito + "|", C.E520}));
    EXPECT_EQ(FalhasSped(A.Texto, DiaBlocos(1, 3, 2024)), std::vector<std::string>{});
  }
  TConjuntosSpedTeste T;
  EmpresaBlocos(T, "C");
  LinhaSped(T.E510, {{"CodigoNatureza", "5.101"}, {"CodigoSituacaoTributariaIpi", "2"}, {"ValorIpi", "20"}});
  const TArquivoSped A = GeraSped(T, DiaBlocos(1, 3, 2024));
  EXPECT_TRUE(LinhasBlocos(A.Texto, {"E500", "E510", "E520"}).empty());
  EXPECT_EQ(LinhasBlocos(A.Texto, {"E001"}), std::vector<std::string>{"|E001|0|"});
}

TEST(BlocosSpedFiscal, BlocosSemDadosE1010) {
  const struct {
    TDateTime Inicio;
    const char* Registro1010;
  } Casos[] = {{DiaBlocos(1, 3, 2024), "|1010|N|N|N|N|N|N|N|N|N|N|N|N|N|"},
               {DiaBlocos(1, 12, 2019), "|1010|N|N|N|N|N|N|N|N|N|N|N|N|"}};
  for (const auto& C : Casos) {
    TConjuntosSpedTeste T;
    EmpresaBlocos(T);
    const TArquivoSped A = GeraSped(T, C.Inicio);
    EXPECT_EQ(LinhasBlocos(A.Texto, {"D001", "D990", "G001", "G990", "1001", "1010", "1990"}),
              (std::vector<std::string>{"|D001|1|", "|D990|2|", "|G001|1|", "|G990|2|", "|1001|0|", C.Registro1010,
                                        "|1990|3|"}));
    EXPECT_EQ(FalhasSped(A.Texto, C.Inicio), std::vector<std::string>{});
  }
}

TEST(BlocosSpedFiscal, InventarioPorProduto) {
  TConjuntosSpedTeste T;
  EmpresaBlocos(T);
  ProdutoBlocos(T, "P1", "0");
  ProdutoBlocos(T, "P2", "0");
  ProdutoBlocos(T, "P3", "0");
  LinhaSped(T.UnidadeMedida, {{"CodigoUnidade", "UN"}, {"Descricao", "UNIDADE"}});
  // Two stock places of P1 (2 for 20,00 and 3 for 40,00), P2 with balance
  // and no value, P3 of a third party kept by the company.
  LinhaSped(T.RegistroInventario, {{"iCodigoEstoque", "1"}, {"iFK_TipoEstoque", "1"}, {"sCodigoProduto", "P1"},
                                   {"sCodigoUnidade", "UN"}, {"sContaContabil", "1.1.3"}, {"nSaldoEstoque", "2"},
                                   {"nValorTotalEstoque", "20"}});
  LinhaSped(T.RegistroInventario, {{"iCodigoEstoque", "2"}, {"iFK_TipoEstoque", "1"}, {"sCodigoProduto", "P1"},
                                   {"sCodigoUnidade", "UN"}, {"sContaContabil", "1.1.4"}, {"nSaldoEstoque", "3"},
                                   {"nValorTotalEstoque", "40"}});
  LinhaSped(T.RegistroInventario, {{"iCodigoEstoque", "1"}, {"iFK_TipoEstoque", "1"}, {"sCodigoProduto", "P2"},
                                   {"sCodigoUnidade", "UN"}, {"nSaldoEstoque", "4"}, {"nValorTotalEstoque", "0"}});
  LinhaSped(T.RegistroInventario, {{"iCodigoEstoque", "3"}, {"iFK_TipoEstoque", "3"}, {"sCodigoProduto", "P3"},
                                   {"sCodigoUnidade", "UN"}, {"iCodigoEntidades", "9"}, {"nSaldoEstoque", "1.5"},
                                   {"nValorTotalEstoque", "10"}});
  const TArquivoSped A = GeraSped(T, DiaBlocos(1, 3, 2024), {.DataInventario = DiaBlocos(31, 3, 2024)});
  EXPECT_EQ(LinhasBlocos(A.Texto, {"H001", "H005", "H010", "H990"}),
            (std::vector<std::string>{"|H001|0|", "|H005|31032024|70,00|01|",
                                      "|H010|P1|UN|5,000|12,000000|60,00|0|||1.1.3|0,00|",
                                      "|H010|P3|UN|1,500|6,666667|10,00|2|9|||0,00|", "|H990|5|"}));
  // The participant of the third party's stock and the products written.
  EXPECT_EQ(LinhasBlocos(A.Texto, {"0150"}).size(), 1u);
  EXPECT_EQ(LinhasBlocos(A.Texto, {"0150"}).front().rfind("|0150|9|DEPOSITARIO|", 0), 0u);
  EXPECT_EQ(LinhasBlocos(A.Texto, {"0200"}).size(), 2u);
  EXPECT_EQ(LinhasBlocos(A.Texto, {"0190"}), std::vector<std::string>{"|0190|UN|UNIDADE|"});
  EXPECT_EQ(FalhasSped(A.Texto, DiaBlocos(1, 3, 2024)), std::vector<std::string>{});
  // Without the inventory's date the block has no data.
  EXPECT_EQ(LinhasBlocos(GeraSped(T, DiaBlocos(1, 3, 2024)).Texto, {"H001", "H005", "H010"}),
            std::vector<std::string>{"|H001|1|"});
}

TEST(BlocosSpedFiscal, SaldosDoBlocoK) {
  {
    TConjuntosSpedTeste T;
    EmpresaBlocos(T);
    ProdutoBlocos(T, "P1", "4");
    LinhaSped(T.SaldoEstoque, {{"iFK_TipoEstoque", "1"}, {"sCodigoProduto", "P1"}, {"nSaldoEstoque", "5"}});
    EXPECT_TRUE(LinhasBlocos(GeraSped(T, DiaBlocos(1, 12, 2015)).Texto, {"K001", "K010", "K100", "K200", "K990"}).empty());
  }
  {
    TConjuntosSpedTeste T;
    EmpresaBlocos(T);
    const TArquivoSped A = GeraSped(T, DiaBlocos(1, 1, 2016));
    EXPECT_EQ(LinhasBlocos(A.Texto, {"K001", "K010", "K100", "K200", "K990"}),
              (std::vector<std::string>{"|K001|1|", "|K990|2|"}));
  }
  TConjuntosSpedTeste T;
  EmpresaBlocos(T);
  ProdutoBlocos(T, "P1", "4");
  ProdutoBlocos(T, "P3", "1");
  ProdutoBlocos(T, "P8", "8");
  LinhaSped(T.SaldoEstoque, {{"iFK_TipoEstoque", "1"}, {"sCodigoProduto", "P1"}, {"nSaldoEstoque", "5"}});
  LinhaSped(T.SaldoEstoque, {{"iFK_TipoEstoque", "3"}, {"sCodigoProduto", "P3"}, {"iCodigoEntidades", "9"},
                             {"nSaldoEstoque", "2.25"}});
  LinhaSped(T.SaldoEstoque, {{"iFK_TipoEstoque", "1"}, {"sCodigoProduto", "P8"}, {"nSaldoEstoque", "7"}});
  const TArquivoSped A = GeraSped(T, DiaBlocos(1, 3, 2024));
  EXPECT_EQ(LinhasBlocos(A.Texto, {"K001", "K010", "K100", "K200", "K230", "K250", "K990"}),
            (std::vector<std::string>{"|K001|0|", "|K010|0|", "|K100|01032024|31032024|",
                                      "|K200|31032024|P1|5,000|0||", "|K200|31032024|P3|2,250|2|9|", "|K990|6|"}));
  EXPECT_EQ(LinhasBlocos(A.Texto, {"0200"}).size(), 2u);
  EXPECT_EQ(LinhasBlocos(A.Texto, {"0150"}).size(), 1u);
  EXPECT_EQ(FalhasSped(A.Texto, DiaBlocos(1, 3, 2024)), std::vector<std::string>{});
}

TEST(BlocosSpedFiscal, ProducaoPropriaEDeTerceiros) {
  TConjuntosSpedTeste T;
  EmpresaBlocos(T);
  ProdutoBlocos(T, "P1", "4");
  ProdutoBlocos(T, "P2", "1");
  ProdutoBlocos(T, "P3", "1");
  LinhaSped(T.SaldoEstoque, {{"iFK_TipoEstoque", "1"}, {"sCodigoProduto", "P1"}, {"nSaldoEstoque", "14"}});
  LinhaSped(T.OrdemProducao, {{"Pk", "1"}, {"Codigo", "OP1"}, {"DataInicio", "01/03/2024"},
                              {"DataTermino", "20/03/2024"}, {"CodigoProduto", "P1"}, {"QtdeProduzida", "10"}});
  LinhaSped(T.OrdemProducao, {{"Pk", "2"}, {"Codigo", "OP2"}, {"DataInicio", "05/03/2024"},
                              {"FK_EntidadesTercerizada", "9"}, {"CodigoProduto", "P1"}, {"QtdeProduzida", "4"}});
  // The first order: 3 out and 1 back on the 2nd, 1 out on the 5th, 5 out
  // in February; the second: 2 out on the 10th.
  LinhaSped(T.InsumosConsumidosOP, {{"FK_OrdemProducao", "1"}, {"Data", "28/02/2024"}, {"CodigoProduto", "P2"},
                                    {"Quantidade", "5"}, {"EntradaSaida", "S"}});
  LinhaSped(T.InsumosConsumidosOP, {{"FK_OrdemProducao", "1"}, {"Data", "02/03/2024"}, {"CodigoProduto", "P2"},
                                    {"Quantidade", "3"}, {"EntradaSaida", "S"}});
  LinhaSped(T.InsumosConsumidosOP, {{"FK_OrdemProducao", "1"}, {"Data", "02/03/2024"}, {"CodigoProduto", "P2"},
                                    {"Quantidade", "1"}, {"EntradaSaida", "E"}});
  LinhaSped(T.InsumosConsumidosOP, {{"FK_OrdemProducao", "1"}, {"Data", "05/03/2024"}, {"CodigoProduto", "P2"},
                                    {"Quantidade", "1"}, {"EntradaSaida", "S"}});
  LinhaSped(T.InsumosConsumidosOP, {{"FK_OrdemProducao", "2"}, {"Data", "10/03/2024"}, {"CodigoProduto", "P3"},
                                    {"Quantidade", "2"}, {"EntradaSaida", "S"}});
  const TArquivoSped A = GeraSped(T, DiaBlocos(1, 3, 2024), {.BlocoKCompleto = true});
  EXPECT_EQ(LinhasBlocos(A.Texto, {"K010", "K230", "K235", "K250", "K255"}),
            (std::vector<std::string>{"|K010|1|", "|K230|01032024|20032024|OP1|P1|10,000000|",
                                      "|K235|02032024|P2|2,000000||", "|K235|05032024|P2|1,000000||",
                                      "|K250|31032024|P1|4,000000|", "|K255|10032024|P3|2,000000||"}));
  EXPECT_EQ(LinhasBlocos(A.Texto, {"0200"}).size(), 3u);
  EXPECT_EQ(LinhasBlocos(A.Texto, {"0150"}).size(), 1u);
  EXPECT_EQ(FalhasSped(A.Texto, DiaBlocos(1, 3, 2024)), std::vector<std::string>{});
  // Without the complete layout the orders are not read.
  EXPECT_TRUE(LinhasBlocos(GeraSped(T, DiaBlocos(1, 3, 2024)).Texto, {"K230", "K250"}).empty());
}

// The file of the stock balances alone: block K in 2015 too, participants
// by their document (an alphanumeric CNPJ keeping its letters, a CPF its
// digits), no accountant, natures or production, the other blocks empty.
TEST(BlocosSpedFiscal, ArquivoSoDoBlocoK) {
  TConjuntosSpedTeste T;
  EmpresaBlocos(T);
  LinhaSped(T.Entidades, {{"Codigo", "11"}, {"Nome", "ALFA"}, {"CodigoBacen", "1058"}, {"CNPJ", "12.ABC.345/01DE-35"}});
  LinhaSped(T.Entidades, {{"Codigo", "12"}, {"Nome", "PESSOA"}, {"CodigoBacen", "1058"}, {"CPF", "529.982.247-25"}});
  LinhaSped(T.OpNotaFiscal, {{"CodigoOpNota", "1"}, {"Descricao", "VENDA"}});
  ProdutoBlocos(T, "P1", "4");
  ProdutoBlocos(T, "P3", "1");
  LinhaSped(T.SaldoEstoque, {{"iFK_TipoEstoque", "1"}, {"sCodigoProduto", "P1"}, {"nSaldoEstoque", "5"}});
  LinhaSped(T.SaldoEstoque, {{"iFK_TipoEstoque", "3"}, {"sCodigoProduto", "P3"}, {"iCodigoEntidades", "9"},
                             {"sCNPJEntidades", "11.444.777/0001-61"}, {"nSaldoEstoque", "2"}});
  LinhaSped(T.SaldoEstoque, {{"iFK_TipoEstoque", "2"}, {"sCodigoProduto", "P3"}, {"iCodigoEntidades", "11"},
                             {"sCNPJEntidades", "12.ABC.345/01DE-35"}, {"nSaldoEstoque", "1"}});
  LinhaSped(T.RegistroInventario, {{"iCodigoEstoque", "3"}, {"iFK_TipoEstoque", "3"}, {"sCodigoProduto", "P3"},
                                   {"sCodigoUnidade", "UN"}, {"iCodigoEntidades", "12"},
                                   {"sCNPJEntidades", "529.982.247-25"}, {"nSaldoEstoque", "4"},
                                   {"nValorTotalEstoque", "10"}});
  LinhaSped(T.OrdemProducao, {{"Pk", "1"}, {"Codigo", "OP1"}, {"DataInicio", "01/12/2015"}, {"CodigoProduto", "P1"},
                              {"QtdeProduzida", "1"}});
  const TDateTime Inicio = DiaBlocos(1, 12, 2015);
  const TArquivoSped A =
      GeraSped(T, Inicio, {.BlocoKCompleto = true, .SoBlocoK = true, .DataInventario = DiaBlocos(31, 12, 2015)});
  EXPECT_EQ(LinhasBlocos(A.Texto, {"K001", "K010", "K100", "K200", "K230", "K250", "K990"}),
            (std::vector<std::string>{"|K001|0|", "|K100|01122015|31122015|", "|K200|31122015|P1|5,000|0||",
                                      "|K200|31122015|P3|2,000|2|11444777000161|",
                                      "|K200|31122015|P3|1,000|1|12ABC34501DE35|", "|K990|6|"}));
  EXPECT_EQ(LinhasBlocos(A.Texto, {"H005", "H010"}),
            (std::vector<std::string>{"|H005|31122015|10,00|01|", "|H010|P3|UN|4,000|2,500000|10,00|2|52998224725|||0,00|"}));
  const std::vector<std::string> Participantes = LinhasBlocos(A.Texto, {"0150"});
  ASSERT_EQ(Participantes.size(), 3u);
  EXPECT_EQ(Participantes[0].rfind("|0150|11444777000161|DEPOSITARIO|1058|11444777000161||", 0), 0u);
  EXPECT_EQ(Participantes[1].rfind("|0150|12ABC34501DE35|ALFA|1058|12ABC34501DE35||", 0), 0u);
  EXPECT_EQ(Participantes[2].rfind("|0150|52998224725|PESSOA|1058||52998224725|", 0), 0u);
  // The accountant's register as the component writes it unfilled.
  EXPECT_EQ(LinhasBlocos(A.Texto, {"0100"}), std::vector<std::string>{"|0100|||||00000000||||||||0000000|"});
  EXPECT_TRUE(LinhasBlocos(A.Texto, {"0400"}).empty());
  EXPECT_EQ(LinhasBlocos(A.Texto, {"C001", "D001", "E001", "G001", "1001"}),
            (std::vector<std::string>{"|C001|1|", "|D001|1|", "|E001|1|", "|G001|1|", "|1001|1|"}));
  EXPECT_EQ(FalhasSped(A.Texto, Inicio), std::vector<std::string>{});
  // Without the inventory: H001 alone.
  const TArquivoSped SemH = GeraSped(T, Inicio, {.SoBlocoK = true});
  EXPECT_EQ(LinhasBlocos(SemH.Texto, {"H001", "H005", "H010"}), std::vector<std::string>{"|H001|1|"});
}
