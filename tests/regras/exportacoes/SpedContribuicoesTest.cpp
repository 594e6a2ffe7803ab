// The EFD-Contribuições registers of blocks 0, A, C and F over row sets in
// memory, on the exact lines of the file written (values worked by hand),
// each file passing the structural check of the published layout.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/base/Codificacao.h"
#include "platform/os/Programa.h"
#include "regras/exportacoes/SpedContribuicoes.h"
#include "tests/fiscal/sped/ConfereTextoSPED.h"
#include "tests/fiscal/sped/contribuicoes/LeiauteContribuicoes.h"
#include "tests/regras/exportacoes/ConjuntosContribTeste.h"

namespace {

namespace fs = std::filesystem;
using namespace RegrasSpedContribuicoes;

TDateTime DiaContrib(int Dia, int Mes, int Ano) { return EncodeDate(Ano, Mes, Dia); }

// The month's file as text; the component's message when it refuses.
struct TArquivoContrib {
  std::string Texto, Erro;
};

TArquivoContrib GeraContrib(TConjuntosContribTeste& T, TDateTime Inicio) {
  const fs::path Pasta = fs::path(PastaDoPrograma()) / "contrib-regras";
  fs::create_directories(Pasta);
  fs::remove(Pasta / "SPED_ECF.txt");
  SPEDPisCofins::TVEZuSPEDPisCofins C;
  C.AtribuiRelogio([] { return EncodeDate(2026, 1, 1); });
  TArquivoContrib R;
  try {
    C.AtribuiDataInicial(Inicio);
    C.AtribuiDataFinal(Inicio == 0 ? 0 : RegrasSpedFiscal::UltimoDiaMes(Inicio));
    C.AtribuiArquivo("SPED_ECF.txt");
    C.AtribuiPath(Pasta.string());
    C.AtribuiCurMascara("#0.00");
    PreencheSpedContribuicoes(C, T.Conjuntos(), Inicio, Inicio == 0 ? 0 : RegrasSpedFiscal::UltimoDiaMes(Inicio));
    C.GeraArquivoCompleto();
  } catch (const std::exception& E) {
    R.Erro = E.what();
  }
  if (fs::exists(Pasta / "SPED_ECF.txt")) {
    std::ifstream E(Pasta / "SPED_ECF.txt", std::ios::binary);
    R.Texto = Windows1252ParaUtf8(std::string(std::istreambuf_iterator<char>(E), std::istreambuf_iterator<char>()));
  }
  return R;
}

std::vector<std::string> LinhasContrib(const std::string& Texto, std::initializer_list<const char*> Registros) {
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

std::vector<std::string> FalhasContrib(const std::string& Texto, TDateTime Inicio) {
  return ConfereTextoSPED(Texto, LeiauteContribuicoes(),
                          {static_cast<int>(SPEDPisCofins::vlVersao003), "", Inicio,
                           RegrasSpedFiscal::UltimoDiaMes(Inicio)});
}

void NotaServico(TConjuntosContribTeste& T, const char* Pk, const char* Status, const char* Parcelas,
                 const char* Vencimento) {
  std::map<std::string, std::string> V{{"Pk", Pk},
                                       {"StatusNota", Status},
                                       {"CodigoNota", Pk},
                                       {"DataEmissao", "05/03/2024"},
                                       {"TotalNotaSaida", "1000"},
                                       {"ValorPisServico", "16.5"},
                                       {"ValorCofinsServico", "76"},
                                       {"BasePis", "1000"},
                                       {"BaseCofins", "1000"},
                                       {"EntradaSaida", "S"},
                                       {"CodigoEntidade", "7"},
                                       {"SerieNotaFiscal", "1"}};
  if (Parcelas) V["QuantidadeParcelas"] = Parcelas;
  if (Vencimento) V["DataVencimento"] = Vencimento;
  LinhaSped(T.A100, V);
}

}  // namespace

TEST(RegrasSpedContribuicoes, MesSemNotasDeServico) {
  TConjuntosContribTeste T;
  LinhaSped(T.Produtos, {{"CodigoProduto", "P1"}, {"Descricao", "PARAFUSO\r\nINOX"}, {"CodigoUnidade", "UN"},
                         {"CodigoClassFiscalIpi", "7318.15.00"}, {"AliquotaIcms", "0"}});
  const TArquivoContrib A = GeraContrib(T, DiaContrib(1, 3, 2024));
  ASSERT_EQ(A.Erro, "");
  EXPECT_EQ(LinhasContrib(A.Texto, {"A001", "A010", "A100", "A990"}),
            (std::vector<std::string>{"|A001|1|", "|A990|2|"}));
  // A rate of 0 is written 18; the description on one line.
  EXPECT_EQ(LinhasContrib(A.Texto, {"0200"}),
            std::vector<std::string>{"|0200|P1|PARAFUSO INOX|||UN|00|73181500||||18,00|"});
  EXPECT_EQ(LinhasContrib(A.Texto, {"0110"}), std::vector<std::string>{"|0110|1|1|1||"});
  EXPECT_EQ(LinhasContrib(A.Texto, {"D001", "F001", "F010", "M001", "P001", "1001", "I001"}),
            (std::vector<std::string>{"|D001|1|", "|F001|1|", "|I001|1|", "|M001|1|", "|P001|1|", "|1001|1|"}));
  EXPECT_EQ(FalhasContrib(A.Texto, DiaContrib(1, 3, 2024)), std::vector<std::string>{});
}

TEST(RegrasSpedContribuicoes, NotasDeServicoEPagamento) {
  TConjuntosContribTeste T;
  NotaServico(T, "1", "A", "1", "05/03/2024");
  NotaServico(T, "2", "A", "1", "06/03/2024");
  NotaServico(T, "3", "A", "2", "05/04/2024");
  NotaServico(T, "4", "A", nullptr, nullptr);
  NotaServico(T, "5", "D", nullptr, nullptr);
  const TArquivoContrib A = GeraContrib(T, DiaContrib(1, 3, 2024));
  ASSERT_EQ(A.Erro, "");
  const std::vector<std::string> Notas = LinhasContrib(A.Texto, {"A100"});
  ASSERT_EQ(Notas.size(), 5u);
  const char* Pagamentos[] = {"0", "1", "1", "9"};
  for (int K = 0; K < 4; ++K)
    EXPECT_EQ(Notas[K].rfind("|A100|1|0|7|00|1||" + std::to_string(K + 1) + "||05032024||1000,00|" + Pagamentos[K] + "|",
                             0),
              0u)
        << Notas[K];
  // Cancelled (denied): COD_SIT "02", the rest as the component writes a cancelled document.
  EXPECT_EQ(Notas[4].rfind("|A100|1|0|7|02|1||5||||", 0), 0u) << Notas[4];
  EXPECT_EQ(LinhasContrib(A.Texto, {"A001", "A010"}),
            (std::vector<std::string>{"|A001|0|", "|A010|11222333000181|"}));
  EXPECT_EQ(FalhasContrib(A.Texto, DiaContrib(1, 3, 2024)), std::vector<std::string>{});
}

// The items of the invoice, its credit nature 13 and situations as CSTs.
TEST(RegrasSpedContribuicoes, ItensDaNotaDeServico) {
  TConjuntosContribTeste T;
  NotaServico(T, "1", "A", "1", "05/03/2024");
  LinhaSped(T.A170, {{"FK_NotaFiscalSaida", "1"}, {"CodItem", "1"}, {"CodigoProduto", "S1"},
                     {"DescricaoProduto", "MANUTENCAO\nPREVENTIVA"}, {"ValorItem", "1000"}, {"BasePis", "1000"},
                     {"AliquotaPis", "1.65"}, {"ValorPis", "16.5"}, {"BaseCofins", "1000"}, {"AliquotaCofins", "7.6"},
                     {"ValorCofins", "76"}, {"CodigoSituacaoTributariaPis", "1"},
                     {"CodigoSituacaoTributariaCofins", "1"}});
  const TArquivoContrib A = GeraContrib(T, DiaContrib(1, 3, 2024));
  ASSERT_EQ(A.Erro, "");
  EXPECT_EQ(LinhasContrib(A.Texto, {"A170"}),
            std::vector<std::string>{"|A170|1|S1|MANUTENCAO PREVENTIVA|1000,00|0,00|13|0|01|1000,00|1,6500|16,50|01|"
                                     "1000,00|7,6000|76,00|||"});
  EXPECT_EQ(FalhasContrib(A.Texto, DiaContrib(1, 3, 2024)), std::vector<std::string>{});
}

TEST(RegrasSpedContribuicoes, ConsolidacoesDoBlocoC) {
  TConjuntosContribTeste T;
  for (const char* P : {"P1", "P2", "P3"})
    LinhaSped(T.C180, {{"CodigoProduto", P}, {"ClassificacaoIpi", "7318.15.00"}, {"ValorItem", "100"}});
  LinhaSped(T.C181, {{"CodigoSituacaoTributaria", "1"}, {"CodigoNatureza", "5.102"}, {"ValorItem", "100"},
                     {"BasePis", "100"}, {"AliquotaPis", "1.65"}, {"ValorPis", "1.65"}});
  LinhaSped(T.C185, {{"CodigoSituacaoTributaria", "1"}, {"CodigoNatureza", "5.102"}, {"ValorItem", "100"},
                     {"BaseCofins", "100"}, {"AliquotaCofins", "7.6"}, {"ValorCofins", "7.6"}});
  // P1, P2, P1 again: two C190 of P1; the return of P2 subtracts.
  LinhaSped(T.C190, {{"EntradaSaida", "S"}, {"Devolucao", "N"}, {"CodigoProduto", "P1"},
                     {"ClassificacaoIpi", "7318.15.00"}, {"ValorItem", "100"}});
  LinhaSped(T.C190, {{"EntradaSaida", "S"}, {"Devolucao", "N"}, {"CodigoProduto", "P2"},
                     {"ClassificacaoIpi", "7318.16.00"}, {"ValorItem", "50"}});
  LinhaSped(T.C190, {{"EntradaSaida", "S"}, {"Devolucao", "S"}, {"CodigoProduto", "P2"},
                     {"ClassificacaoIpi", "7318.16.00"}, {"ValorItem", "20"}});
  LinhaSped(T.C190, {{"EntradaSaida", "S"}, {"Devolucao", "N"}, {"CodigoProduto", "P1"},
                     {"ClassificacaoIpi", "7318.15.00"}, {"ValorItem", "40"}});
  // A return received (E, S) of 100 adds, a return issued (S, S) of 30 subtracts: one C191 of 70.
  LinhaSped(T.C191, {{"EntradaSaida", "E"}, {"Devolucao", "S"}, {"AliquotaPis", "1.65"}, {"CodigoEntidade", "7"},
                     {"CodigoSituacaoTributariaPis", "1"}, {"CodigoNatureza", "5.102"}, {"ValorItem", "100"},
                     {"BasePis", "100"}, {"ValorPis", "1.65"}});
  LinhaSped(T.C191, {{"EntradaSaida", "S"}, {"Devolucao", "S"}, {"AliquotaPis", "1.65"}, {"CodigoEntidade", "7"},
                     {"CodigoSituacaoTributariaPis", "1"}, {"CodigoNatureza", "5.102"}, {"ValorItem", "30"},
                     {"BasePis", "30"}, {"ValorPis", "0.495"}});
  // A participant not listed: an empty CNPJ_CPF_PART.
  LinhaSped(T.C195, {{"EntradaSaida", "S"}, {"Devolucao", "N"}, {"AliquotaCofins", "7.6"}, {"CodigoEntidade", "99"},
                     {"CodigoSituacaoTributariaCofins", "1"}, {"CodigoNatureza", "5.102"}, {"ValorItem", "50"},
                     {"BaseCofins", "50"}, {"ValorCofins", "3.8"}});
  LinhaSped(T.C491, {{"CodigoProduto", "P1"}, {"CodigoSituacaoTributaria", "1"}, {"FK_SituacaoTributariaIcms", "9"},
                     {"ValorItem", "10"}, {"AliquotaPis", "1.65"}});
  LinhaSped(T.C491, {{"CodigoProduto", "P2"}, {"CodigoSituacaoTributaria", "1"}, {"FK_SituacaoTributariaIcms", "1"},
                     {"ValorItem", "10"}, {"AliquotaPis", "1.65"}});
  const TArquivoContrib A = GeraContrib(T, DiaContrib(1, 3, 2024));
  ASSERT_EQ(A.Erro, "");
  const std::vector<std::string> C = LinhasContrib(A.Texto, {"C180", "C181", "C185", "C190", "C191", "C195"});
  EXPECT_EQ(C, (std::vector<std::string>{
                   "|C180|55|01032024|31032024|P1|73181500||100,00|",
                   "|C180|55|01032024|31032024|P2|73181500||100,00|",
                   "|C180|55|01032024|31032024|P3|73181500||100,00|",
                   "|C181|01|5102|100,00|0,00|100,00|1,6500|0,00|0,0000|1,65||",
                   "|C185|01|5102|100,00|0,00|100,00|7,6000|0,00|0,0000|7,60||",
                   "|C190|55|01032024|31032024|P1|73181500||100,00|",
                   "|C190|55|01032024|31032024|P2|73181600||30,00|",
                   "|C190|55|01032024|31032024|P1|73181500||40,00|",
                   "|C191|04252011000110|01|5102|70,00|0,00|70,00|1,6500|0,00|0,0000|1,16||",
                   "|C195||01|5102|50,00|0,00|50,00|7,6000|0,00|0,0000|3,80||",
               }));
  EXPECT_EQ(LinhasContrib(A.Texto, {"C490", "C491"}),
            (std::vector<std::string>{"|C490|01032024|31032024|2D|",
                                      "|C491|P1|01|5405|10,00|10,00|1,6500|0,000|0,0000|0,17||",
                                      "|C491|P2|01|5102|10,00|10,00|1,6500|0,000|0,0000|0,17||"}));
  EXPECT_EQ(FalhasContrib(A.Texto, DiaContrib(1, 3, 2024)), std::vector<std::string>{});
}

TEST(RegrasSpedContribuicoes, MesVazioNaoGeraArquivo) {
  TConjuntosContribTeste T;
  const TArquivoContrib A = GeraContrib(T, 0);
  EXPECT_EQ(A.Erro, "Informe a data inicial das informações contidas no arquivo!");
  EXPECT_EQ(A.Texto, "");
}
