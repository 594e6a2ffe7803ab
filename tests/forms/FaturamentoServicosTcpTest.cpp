// The service billing through a real server on 127.0.0.1 over the
// demonstration data: the demonstration's rental period billed by its
// screen into a service invoice with its item, ISS and three installments,
// the period gone from the open ones, the invoice then changed and saved
// again on the service invoice form as it stands; the guides of an
// invoice's withheld taxes printed into a PDF read by pdftotext; and a
// customer's sales order made a service invoice on its form, its title's
// boletos and its guides printed.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "Ferramentas.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/printing/LibConfigImpressao.h"
#include "Relatorios.h"
#include "forms/faturamento/DMBoletos.h"
#include "forms/faturamento/GeraNotaSaidaPedido.h"
#include "forms/servicos/CadNotaFiscalServico.h"
#include "forms/servicos/FaturaPeriodosLocacao.h"
#include "forms/servicos/SelEmissaoGuiasNotaSaida.h"
#include "forms/servicos/SelRPSRetorno.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/PedidoServicoDemonstracao.h"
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
  // The invoice made opens on the service invoice form and is saved again as it stands.
  int Editando = -1, Modo = -1;
  Amb.Driver.QuandoAbrir([&](TCustomForm& F) {
    auto& Servico = dynamic_cast<TCadNotaFiscalServico&>(F);
    Clica(Servico, "BtnAltera");
    Editando = Servico.Barra().Modo();
    Clica(Servico, "BtnGrava");
    Modo = Servico.Barra().Modo();
    F.Close();
  });
  AbreCadNotaFiscalServico(nullptr, Nota);
  EXPECT_EQ(Editando, 2);
  EXPECT_EQ(Modo, 0) << ::testing::PrintToString(Amb.Mensagens());
  EXPECT_TRUE(Amb.Mensagens().empty()) << ::testing::PrintToString(Amb.Mensagens());
  EXPECT_EQ(Sessao.Linhas("select TOTALNOTASAIDA from NOTAFISCALSAIDA where PK = " + N), (TLinhas{{"88.20"}}));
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

// The due date of a guide of taxes withheld on an invoice issued that day:
// the 20th of the next month, brought back to the Friday when it falls on a
// weekend (the demonstration has no holidays).
std::string VencimentoGuiaServicosTcp(TDateTime Emissao) {
  const TDataDecomposta D = DecodeDate(Emissao);
  TDateTime Vencimento = EncodeDate(D.Mes == 12 ? D.Ano + 1 : D.Ano, D.Mes == 12 ? 1 : D.Mes + 1, 20);
  while (DayOfWeek(Vencimento) == 1 || DayOfWeek(Vencimento) == 7) Vencimento -= 1;
  const TDataDecomposta V = DecodeDate(Vencimento);
  char Texto[16];
  std::snprintf(Texto, sizeof Texto, "%02d/%02d/%02d", V.Dia, V.Mes, V.Ano % 100);
  return Texto;
}

// Order 7001 on the service invoice form's "Gera Nota", "Pedido de Venda":
// 1,000.00 of services to a company client under operation 5 withholds INSS
// 11 % 110.00, IR 1.5 % 15.00, PIS 0.65 % 6.50, COFINS 3 % 30.00 and CSLL
// 1 % 10.00 (46.50) and the ISS of 2 % 20.00: 1,000.00 - 110.00 - 15.00 -
// 46.50 - 20.00 = 808.50, the plan's 1,000.00 rescaled to three boleto
// installments of 269.50 (808.50 x 333.33 / 1,000 = 269.497 to 269.50, the
// last the rest) due in 30, 60 and 90 days; seller 1's commission 5 % of
// 1,000.00 = 50.00. Saved as RPS 2 and given NFS-e 401 by the
// municipality's return file, its boletos on portfolio 109 each carry its
// installment's value in the barcode zbarimg reads, and its guides print
// the INSS, the IR and the 46.50 with their codes and due date.
TEST_F(FaturamentoServicosTcp, PedidoNaNotaDeServicoComBoletosEGuias) {
  PedidoDeServicoDemonstracao(Sessao);
  int Nota = 0;
  std::vector<std::string> Parcelas, Vendedores;
  Amb.Driver.QuandoAbrir([&](TCustomForm& F) {
    auto& Tela = dynamic_cast<TCadNotaFiscalServico&>(F);
    Amb.Driver.QuandoAbrir([&](TCustomForm& G) {
      auto& Gera = dynamic_cast<TGeraNotaSaidaPedido&>(G);
      Amb.Driver.QuandoAbrir([](TCustomForm& Espera) { DriverFatServTcp::Procura<TTimer>(Espera, "Timer")->Dispara(); });
      DriverFatServTcp::Clica(*Gera.DBLCBPedidoVenda->Edit());
      DriverFatServTcp::Digita("7001");
      DriverFatServTcp::Pressiona(Teclas::VK_TAB);
      DriverFatServTcp::Clica(*Gera.BtnConfirma);
    });
    Clica(Tela, "BtnGeraNota");
    ASSERT_TRUE(DriverFatServTcp::EscolheMenu(Tela, "imPedidoVenda"));
    ASSERT_EQ(Tela.Barra().Modo(), 1) << ::testing::PrintToString(Amb.Mensagens());
    TKvClientDataSet& N = Tela.DataSet();
    Nota = N.Pk();
    for (const char* Campo : {"VALORSERVICO", "VALORISS", "VALORINSS", "VALORIRRETIDO", "VALOROUTROSIMPSERV",
                              "TOTALNOTASAIDA"})
      Parcelas.push_back(N.FieldByName(Campo).AsBCD().ParaTexto());
    TKvClientDataSet& P = Tela.cdsParcelasReceber();
    for (P.First(); !P.Eof(); P.Next())
      Parcelas.push_back(P.FieldByName("VALORPARCELA").AsBCD().ParaTexto());
    TKvClientDataSet& V = Tela.VendedoresNota.Vendedores();
    for (V.First(); !V.Eof(); V.Next())
      Vendedores.push_back(V.FieldByName("BASECOMISSAO").AsBCD().ParaTexto() + " " +
                           V.FieldByName("VALORCOMISSAO").AsBCD().ParaTexto());
    // The RPS numbered by hand, as the store's RPS are.
    auto* Rps = dynamic_cast<TCustomEdit*>(Tela.ControleDoCampo("CODIGORPS"));
    ASSERT_NE(Rps, nullptr);
    DriverFatServTcp::Clica(*Rps);
    Rps->SelectAll();
    DriverFatServTcp::Digita("2");
    DriverFatServTcp::Pressiona(Teclas::VK_TAB);
    Clica(Tela, "BtnGrava");
    // Saved, the batch inclusion starts the next invoice, left unasked.
    if (Tela.Barra().Modo() == 1) {
      Amb.Roteiro.Responde("Sim");
      Clica(Tela, "BtnCancela");
    }
    F.Close();
  });
  AbreCadNotaFiscalServico(nullptr, 0);
  EXPECT_EQ(Parcelas, (std::vector<std::string>{"1000.00", "20.00", "110.00", "15.00", "46.50", "808.50", "269.50",
                                                "269.50", "269.50"}));
  EXPECT_EQ(Vendedores, std::vector<std::string>{"1000.00 50.00"});
  ASSERT_NE(Nota, 0);
  const std::string N = std::to_string(Nota);
  EXPECT_EQ(Sessao.Linhas("select S.CODSERIENOTA, O.CODIGOOPNOTA, E.CODIGO, N.TOTALNOTASAIDA"
                          " from NOTAFISCALSAIDA N join SERIENOTA S on S.PK = N.FK_SERIENOTA"
                          " join OPNOTAFISCAL O on O.PK = N.FK_OPNOTAFISCAL join ENTIDADES E on E.PK = N.FK_ENTIDADES"
                          " where N.PK = " + N),
            (TLinhas{{"4", "5", "1", "808.50"}}));
  EXPECT_EQ(Sessao.Linhas("select P.NUMERODAPARCELA, P.VALORPARCELA, P.DATAVENCIMENTO - N.DATAEMISSAO,"
                          " P.FK_TIPOPAGAMENTORECEBIMENTO from PARCPAGARRECEBER P"
                          " join TITULOPAGARRECEBER T on T.PK = P.FK_TITULOPAGARRECEBER"
                          " join NOTAFISCALSAIDA N on N.PK = T.FK_NOTAFISCALSAIDA where N.PK = " + N +
                          " order by P.NUMERODAPARCELA"),
            (TLinhas{{"1", "269.50", "30", "6"}, {"2", "269.50", "60", "6"}, {"3", "269.50", "90", "6"}}));
  EXPECT_EQ(Sessao.Linhas("select V.CODIGO, N.BASECOMISSAO, N.VALORCOMISSAO from VENDEDORNOTAFISCAL N"
                          " join VENDEDOR V on V.PK = N.FK_VENDEDOR where N.FK_NOTAFISCALSAIDA = " + N),
            (TLinhas{{"1", "1000.00", "50.00"}}));
  EXPECT_EQ(Sessao.Linhas("select FK_SITUACAOPEDIDO from PEDIDOVENDA where PK = 9700"), (TLinhas{{"5"}}));

  // Only the next invoice's cancelling asked.
  EXPECT_EQ(Amb.Mensagens(), std::vector<std::string>{"Deseja Cancelar a Operação ?"});

  // The municipality's return file (São Paulo's layout, the company's CCM)
  // gives RPS 2 its NFS-e 401, imported on its form.
  const std::string Rps = Sessao.Valor("select CODIGORPS from NOTAFISCALSAIDA where PK = " + N);
  const TDataDecomposta Hoje = DecodeDate(DataFaturamentoAtual());
  char Data[9];
  std::snprintf(Data, sizeof Data, "%04d%02d%02d", Hoje.Ano, Hoje.Mes, Hoje.Dia);
  std::string Detalhe = std::string("2") + "00000401" + Data + "093000" + "ABCD0401" + "RPS  " + "1    " +
                        std::string(12 - Rps.size(), '0') + Rps + Data;
  Detalhe.resize(418, ' ');
  const std::string Retorno = Amb.Filas / "retorno-rps.txt";
  std::ofstream(Retorno, std::ios::binary) << "1" "001" "12345678" << Data << Data << "\r\n"
                                           << Detalhe << "N\r\n" << "9\r\n";
  Amb.Driver.QuandoAbrir([&](TCustomForm& F) {
    auto* Edit = DriverFatServTcp::Procura<TCustomEdit>(F, "ECArquivo");
    DriverFatServTcp::Clica(*Edit);
    Edit->SelectAll();
    DriverFatServTcp::Digita(Retorno);
    DriverFatServTcp::Pressiona(Teclas::VK_TAB);
    for (const char* Caixa : {"CBEnviarEmail", "CBImprimirNFSe"}) Clica(F, Caixa);
    Clica(F, "BtnConfirma");
    F.Close();
  });
  AbreSelRPSRetorno(nullptr, "");
  EXPECT_EQ(Amb.Mensagens().back(), "Importação finalizada.");
  EXPECT_EQ(Sessao.Linhas("select CODIGONOTA, STATUSNOTA from NOTAFISCALSAIDA where PK = " + N),
            (TLinhas{{"401", "T"}}));
  const size_t Vistas = Amb.Mensagens().size();

  // "Boletos" on the saved invoice: one boleto per installment, printed into a PDF.
  const std::string Boletos = Amb.Filas / "boletos-servico.pdf";
  Amb.Driver.QuandoAbrir([&](TCustomForm& F) {
    auto& Tela = dynamic_cast<TCadNotaFiscalServico&>(F);
    auto* Pagina = DriverFatServTcp::Procura<TTabSheet>(Tela, "TSFinanceiro");
    Pagina->PageControl()->SetActivePage(Pagina);
    Amb.Configura([](TLibConfigImpressao& Config) {
      DriverFatServTcp::Clica(*Config.CKArquivo);
      if (Config.CKVisualizar->Checked()) DriverFatServTcp::Clica(*Config.CKVisualizar);
    });
    Amb.SalvaComo(Boletos);
    Amb.Driver.QuandoAbrir([](TCustomForm& Form) {
      if (auto* Timer = DriverFatServTcp::Procura<TTimer>(Form, "Timer")) Timer->Dispara();
    });
    Clica(Tela, "BtnEmiteBoletos");
    F.Close();
  });
  AbreCadNotaFiscalServico(nullptr, Nota);
  ASSERT_EQ(Amb.Mensagens().size(), Vistas) << ::testing::PrintToString(Amb.Mensagens());
  ASSERT_EQ(InfoPdf(Boletos)["Pages"], "3");
  TDMBoletos Modulo;
  const std::vector<int> Carteiras = Modulo.AbreBoletosEmitir(Nota);
  ASSERT_EQ(Carteiras.size(), 1u);
  Modulo.ConfiguraBancoBeneficiario(Carteiras.front());
  Modulo.CarregaTitulos(Carteiras.front());
  TVEZuBoleto& Componente = Modulo.VeZuBoletos;
  ASSERT_EQ(Componente.ListadeBoletos.Quantidade(), 3u);
  for (size_t K = 0; K < 3; ++K) {
    SCOPED_TRACE(K);
    const std::string Codigo = Componente.Banco.MontaCodigoBarras(Componente.ListadeBoletos.PegaTitulo(K));
    ASSERT_EQ(Codigo.size(), 44u);
    EXPECT_EQ(LeCodigos(Boletos, static_cast<int>(K) + 1), std::vector<std::string>{"I2/5:" + Codigo});
    // The bank, the currency and the value in cents: 269.50.
    EXPECT_EQ(Codigo.substr(0, 4), "3419");
    EXPECT_EQ(Codigo.substr(9, 10), "0000026950");
  }

  // "Guias" on the saved invoice: the three guides, one PDF page each.
  const std::string Guias = Amb.Filas / "guias-pedido.pdf";
  const std::string Serie = Sessao.Valor("select FK_SERIENOTA from NOTAFISCALSAIDA where PK = " + N);
  Amb.Driver.QuandoAbrir([&](TCustomForm& F) {
    Amb.Configura([](TLibConfigImpressao& Config) {
      DriverFatServTcp::Clica(*Config.CKArquivo);
      if (Config.CKVisualizar->Checked()) DriverFatServTcp::Clica(*Config.CKVisualizar);
    });
    Amb.SalvaComo(Guias);
    Clica(F, "BtnConfirma");
  });
  AbreSelEmissaoGuiasNotaSaida(nullptr, std::stoi(Serie), Nota);
  EXPECT_EQ(Amb.Mensagens().size(), Vistas) << ::testing::PrintToString(Amb.Mensagens());
  ASSERT_EQ(InfoPdf(Guias)["Pages"], "3");
  const std::string Vencimento = VencimentoGuiaServicosTcp(DataFaturamentoAtual());
  const struct {
    int Pagina;
    std::vector<std::string> Partes;
  } Paginas[] = {{1, {"GPS", "2631", "110,00", "Data de Vencimento: " + Vencimento}},
                 {2, {"DARF", "1708", Vencimento, "15,00", "Retenção IRRF Ref. NF: 000401"}},
                 {3, {"DARF", "5952", Vencimento, "46,50", "Retenção Pis/Cofins/CSLL Ref. NF: 000401"}}};
  for (const auto& P : Paginas) {
    const std::string Texto = PaginaPdfServicosTcp(Guias, P.Pagina);
    for (const std::string& Parte : P.Partes)
      EXPECT_NE(Texto.find(Parte), std::string::npos) << Parte << " em " << Texto;
  }
}

}  // namespace
