// The service billing through a real server on 127.0.0.1 over the
// demonstration data: the demonstration's rental period billed by its
// screen into a service invoice with its item, ISS and three installments,
// the period gone from the open ones and refused a second time; and the
// guides of an invoice's withheld taxes printed into a PDF read by pdftotext.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "Ferramentas.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/printing/LibConfigImpressao.h"
#include "Relatorios.h"
#include "forms/servicos/FaturaPeriodosLocacao.h"
#include "forms/servicos/SelEmissaoGuiasNotaSaida.h"
#include "platform/data/Field.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverFatServTcp = TDriverSemJanela;

// A page as pdftotext lays it out, each line's blanks squeezed, empty lines left out.
std::string LeiautePdfServicosTcp(const std::string& Arquivo, int Pagina) {
  std::string Texto;
  const std::string P = std::to_string(Pagina);
  EXPECT_EQ(Executa({"pdftotext", "-layout", "-f", P, "-l", P, Arquivo, "-"}, &Texto), 0);
  std::string Resultado;
  std::istringstream Linhas(Texto);
  for (std::string Linha; std::getline(Linhas, Linha);) {
    Linha = std::regex_replace(Linha, std::regex("[ \t\f\r]+"), " ");
    Linha = std::regex_replace(Linha, std::regex("^ | $"), "");
    if (!Linha.empty()) Resultado += Linha + "\n";
  }
  return Resultado;
}

std::string PaginaPdfServicosTcp(const std::string& Arquivo, int Pagina) {
  std::string Saida;
  const std::string P = std::to_string(Pagina);
  if (Executa({"pdftotext", "-raw", "-f", P, "-l", P, Arquivo, "-"}, &Saida) != 0) return "(falhou)";
  return std::regex_replace(Saida, std::regex("\\s+"), " ");
}

class FaturamentoServicosTcp : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(Sessao.PorTcp());
    Sessao.CarregaDemonstracao();
    RecarregaConfiguracaoLoja();
  }
  static void Clica(TComponent& Raiz, const char* Nome) {
    auto* C = DriverFatServTcp::Procura<TControl>(Raiz, Nome);
    ASSERT_NE(C, nullptr) << Nome;
    DriverFatServTcp::Clica(*C);
  }

  TSessaoTelas Sessao{"ADMINISTRADOR", TTransporte::Tcp};
  TAmbienteRelatorio Amb;
};

// Rental 1 of customer 1: 2 drills x 45.00 = 90.00 for the month; the
// rental operation 5 withholds its ISS of 2 %: 1.80, the total 88.20 in
// three installments (30/60/90 days, 33.333333 % each: 29.40, 29.40 and the
// rest 29.40) by boleto.
TEST_F(FaturamentoServicosTcp, PeriodoDaLocacaoFaturado) {
  std::vector<std::string> Listados;
  size_t Depois = 99;
  Amb.Driver.QuandoAbrir([&](TCustomForm& F) {
    auto& Tela = dynamic_cast<TFaturaPeriodosLocacao&>(F);
    Clica(Tela, "BtnPesquisa");
    for (TKvClientDataSet& L = Tela.cdsPeriodosLocacao; !L.Eof(); L.Next())
      Listados.push_back(L.FieldByName("CODIGO").AsString() + " " + L.FieldByName("NOMECLIENTE").AsString() + " " +
                         L.FieldByName("VALORTOTALLOCACAO").DisplayText());
    Tela.cdsPeriodosLocacao.First();
    DriverFatServTcp::Pressiona(' ');
    Clica(Tela, "BtnConfirma");
    Depois = Tela.cdsPeriodosLocacao.RecordCount();
    F.Close();
  });
  const int Nota = AbreFaturaPeriodosLocacao(nullptr, false);
  EXPECT_EQ(Listados, std::vector<std::string>{"1 Construtora Horizonte Ltda 90,00"});
  EXPECT_EQ(Depois, 0u);
  ASSERT_NE(Nota, 0) << ::testing::PrintToString(Amb.Mensagens());
  const std::string N = std::to_string(Nota);
  EXPECT_EQ(Sessao.Linhas("select S.CODSERIENOTA, O.CODIGOOPNOTA, E.CODIGO, N.NOTASERVICO, N.VALORSERVICO,"
                          " N.PERCENTUALISS, N.VALORISS, N.TOTALNOTASAIDA from NOTAFISCALSAIDA N"
                          " join SERIENOTA S on S.PK = N.FK_SERIENOTA join OPNOTAFISCAL O on O.PK = N.FK_OPNOTAFISCAL"
                          " join ENTIDADES E on E.PK = N.FK_ENTIDADES where N.PK = " +
                          N),
            (TLinhas{{"4", "5", "1", "S", "90.00", "2.00", "1.80", "88.20"}}));
  EXPECT_EQ(Sessao.Linhas("select CODIGOPRODUTO, QUANTIDADEITEM, VALORTOTAL from ITENSNOTAFISCALSAIDA"
                          " where FK_NOTAFISCALSAIDA = " +
                          N),
            (TLinhas{{"03.002.0001", "1.000000", "90.00"}}));
  EXPECT_EQ(Sessao.Linhas("select P.NUMERODAPARCELA, P.VALORPARCELA, P.DATAVENCIMENTO - N.DATAEMISSAO,"
                          " P.FK_TIPOPAGAMENTORECEBIMENTO from PARCPAGARRECEBER P"
                          " join TITULOPAGARRECEBER T on T.PK = P.FK_TITULOPAGARRECEBER"
                          " join NOTAFISCALSAIDA N on N.PK = T.FK_NOTAFISCALSAIDA where N.PK = " +
                          N + " order by P.NUMERODAPARCELA"),
            (TLinhas{{"1", "29.40", "30", "6"}, {"2", "29.40", "60", "6"}, {"3", "29.40", "90", "6"}}));
  EXPECT_EQ(Sessao.Valor("select count(*) from PERIODOCOBRANCA where FK_NOTAFISCALSAIDA = " + N), "1");
}

// Invoice 123 of RPS series 4 to customer 1, withholding INSS 110.00, IR
// 15.00 and PIS 6.50 + COFINS 30.00 + CSLL 10.00 = 46.50, issued 30/11/2026:
// its guides due 18/12/26 (the 20th a Sunday), one PDF page each.
TEST_F(FaturamentoServicosTcp, GuiasDaNotaEmPdf) {
  Sessao.Executa(
      {"insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, FK_ENTIDADES, CODIGONOTA, DATAEMISSAO,"
       " NOTASERVICO, STATUSNOTA, NOMECLIENTE, CNPJ, VALORSERVICO, VALORINSS, VALORIRRETIDO,"
       " VALORPISRETIDO, VALORCOFINSRETIDO, VALORCSLL, VALOROUTROSIMPSERV, TOTALNOTASAIDA)"
       " select 9100, 1, S.PK, E.PK, 123, date '2026-11-30', 'S', 'N', E.NOME, '11.444.777/0001-61',"
       " 1000, 110, 15, 6.5, 30, 10, 46.5, 828.5 from SERIENOTA S, ENTIDADES E"
       " where S.FK_EMPRESAS = 1 and S.CODSERIENOTA = 4 and E.FK_GRUPOEMPRESAS = 1 and E.CODIGO = 1"});
  const std::string Serie = Sessao.Valor("select FK_SERIENOTA from NOTAFISCALSAIDA where PK = 9100");
  const std::string Pdf = Amb.Filas / "guias-tcp.pdf";
  Amb.Driver.QuandoAbrir([&](TCustomForm& F) {
    Amb.Configura([](TLibConfigImpressao& Config) {
      DriverFatServTcp::Clica(*Config.CKArquivo);
      if (Config.CKVisualizar->Checked()) DriverFatServTcp::Clica(*Config.CKVisualizar);
    });
    Amb.SalvaComo(Pdf);
    Clica(F, "BtnConfirma");
  });
  AbreSelEmissaoGuiasNotaSaida(nullptr, std::stoi(Serie), 9100);
  EXPECT_TRUE(Amb.Mensagens().empty()) << Amb.Mensagens().front();
  ASSERT_EQ(InfoPdf(Pdf)["Pages"], "3");
  const struct {
    int Pagina;
    std::vector<std::string> Partes;
  } Paginas[] = {{1, {"GPS", "2631", "11/2026", "110,00", "Data de Vencimento: 18/12/26"}},
                 {2, {"DARF", "1708", "30/11/26", "18/12/26", "15,00", "Retenção IRRF Ref. NF: 000123 de 30/11/26"}},
                 {3, {"DARF", "5952", "18/12/26", "46,50", "Retenção Pis/Cofins/CSLL Ref. NF: 000123"}}};
  for (const auto& P : Paginas) {
    const std::string Texto = PaginaPdfServicosTcp(Pdf, P.Pagina);
    for (const std::string& Parte : P.Partes)
      EXPECT_NE(Texto.find(Parte), std::string::npos) << Parte << " em " << Texto;
  }
  // The IRRF's DARF as laid out, its two copies.
  EXPECT_EQ(LeiautePdfServicosTcp(Pdf, 2), LeArquivo(std::string(PASTA_ESPERADOS) + "/GuiaDarfIrrfTcp.txt"));
}

}  // namespace
