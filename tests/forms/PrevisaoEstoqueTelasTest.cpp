// The stock forecast over a real database, driven through its controls: the
// week worked by hand (stock 10, late +5 −3 −2, a purchase of 4, a sale of
// 20 and a production of 8) shown day by day with its marks, colours and
// summary; every source unchecked; the day's documents read once per day
// and tab; the final date before the initial one refused; the saved
// defaults of the check boxes; the document buttons; June over the real
// server.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibCadConfigPadraoForms.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/LibFuncoesSeguranca.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "client/RotinasAbertura.h"
#include "forms/estoque/ConPrevisaoEstoque.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Cores.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "platform/ui/Tabela.h"
#include "tests/forms/ConfereDisposicao.h"
#include "tests/forms/SessaoTelas.h"
#include "tests/server/comum/CadastroPrevisaoEstoque.h"

namespace {

using Driver = TDriverSemJanela;

class PrevisaoEstoqueTelas : public ::testing::Test {
protected:
  explicit PrevisaoEstoqueTelas(TTransporte Transporte = TTransporte::Padrao) : Sessao("ADMINISTRADOR", Transporte) {}
  void SetUp() override {
    Sessao.Executa(std::vector<std::string>(std::begin(CadastroPrevisao), std::end(CadastroPrevisao)));
    Sessao.Executa({"update PRODUTOS set FK_GRUPOEMPRESAS = 1, ATIVO = 'S' where PK in (900, 910)",
                    "update GRADEPRODUTO set ATIVO = 'S' where PK in (900, 910)",
                    "insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, CASASDECIMAISQTDEENTRADA, CASASDECIMAISQTDESAIDA)"
                    " values (1, 1, 2, 3)",
                    "insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS, TIPOTELAPEDIDOVENDA) values (1, 1, 'N')"});
    RecarregaConfiguracaoLoja();
  }
  static void DigitaEm(TWinControl& Controle, const std::string& Texto) {
    Driver::Clica(Controle);
    Driver::Digita(Texto);
    Driver::Pressiona(Teclas::VK_TAB);
  }
  // The selection keyed in: 01/06/26 to the final date (the week's by
  // default) and the product X.
  void PreencheSemana(TSelConPrevisaoEstoque& S, const char* Final = "070626") {
    for (TKvEditDate* Edit : {S.EDInicial, S.EDFinal}) {
      Driver::Clica(*Edit);
      Edit->SelectAll();
      Driver::Digita(Edit == S.EDInicial ? "010626" : Final);
      Driver::Pressiona(Teclas::VK_TAB);
    }
    DigitaEm(*S.DbLCBProduto->Edit(), "X");
  }
  // The result's action, after the wait window ran the query.
  void QuandoConsultar(std::function<void(TConPrevisaoEstoque&)> Acao) {
    Janelas.QuandoAbrir([](TCustomForm& F) {
      auto* T = Driver::Procura<TTimer>(F, "Timer");
      ASSERT_NE(T, nullptr) << F.Name();
      T->Dispara();
    });
    Janelas.QuandoAbrir([Acao](TCustomForm& F) { Acao(dynamic_cast<TConPrevisaoEstoque&>(F)); });
  }
  // A tab chosen as a click on it chooses it.
  static void MostraAba(TTabSheet& Aba) {
    TPageControl& Paginas = *Aba.PageControl();
    Paginas.SetActivePage(&Aba);
    if (Paginas.OnChange) Paginas.OnChange(&Paginas);
  }
  static std::string Texto(const TEdit& Edit) { return Edit.Text(); }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

// The shown texts of the columns of every row, "/" between columns.
std::string Linhas(TClientDataSet& D, std::initializer_list<const char*> Campos) {
  if (!D.Active()) return "(fechada)";
  std::string R;
  for (D.First(); !D.Eof(); D.Next()) {
    std::string Linha;
    for (const char* Campo : Campos) Linha += (Linha.empty() ? "" : "/") + Utf8::Apara(D.FieldByName(Campo).DisplayText());
    R += (R.empty() ? "" : " ") + Linha;
  }
  D.First();
  return R;
}

// The colour of the cell of the column in the current row of the day grid.
TColor CorCelula(TKvDbGrid& Grade, const char* Campo) {
  for (const auto& C : Grade.Columns())
    if (C->FieldName == Campo) {
      TFormatoCelula F{clWhite, clBlack, false};
      Grade.OnFormataCelula(*C, false, F);
      return F.CorFonte;
    }
  ADD_FAILURE() << Campo;
  return clBlack;
}

// Each day row of the forecast as shown: weekday, date, mark, entries,
// exits, day balance and running balance, "|" after each, a line a day.
std::string DiasMostrados(TClientDataSet& D) {
  std::string Dias;
  for (D.First(); !D.Eof(); D.Next()) {
    for (const char* Campo : {"CalcDiaSemana", "DDATA", "CalcObsDia", "CalcEntradasPicture", "CalcSaidasPicture",
                              "CalcSaldoDiaPicture", "CalcSaldo"})
      Dias += Utf8::Apara(D.FieldByName(Campo).DisplayText()) + "|";
    Dias += "\n";
  }
  D.First();
  return Dias;
}

// The week as worked by hand: the initial balance 10 = 10 + 5 − 3 + 0 − 2;
// each day's weekday, mark, entries, exits, day balance and running
// balance; an empty cell for 0; the balance red while negative and olive
// under the minimum 5; the holiday of 2026 marked, that of 2025 not; the
// summary's final balance 2 and difference −3 in red.
TEST_F(PrevisaoEstoqueTelas, SemanaCalculadaAMao) {
  TSelConPrevisaoEstoque S(nullptr);
  S.Seguranca->AplicaDireitos();
  S.Show();
  EXPECT_EQ(S.EDInicial->LeValorData(), Date());
  EXPECT_EQ(S.EDFinal->LeValorData(), Date() + 90);
  PreencheSemana(S);
  bool Aberta = false;
  QuandoConsultar([&](TConPrevisaoEstoque& C) {
    Aberta = true;
    EXPECT_EQ(C.PgPrevisao->ActivePage(), C.TabSinteticoGeral);
    TClientDataSet& D = C.cdsPrevisaoEstoque;
    std::string CoresSaldo, CoresDia;
    for (D.First(); !D.Eof(); D.Next()) {
      const auto Nome = [](TColor Cor) {
        return std::string(Cor == clRed ? "V" : Cor == clMaroon ? "M" : Cor == static_cast<TColor>(0x008C8C) ? "O" : "-");
      };
      CoresSaldo += Nome(CorCelula(*C.GrdDiario, "CalcSaldo")) + Nome(CorCelula(*C.GrdDiario, "CalcSaldoDiaPicture"));
      CoresDia += Nome(CorCelula(*C.GrdDiario, "DDATA"));
    }
    EXPECT_EQ(DiasMostrados(D),
              "Segunda|01/06/26||4,00||4,00|14,00|\n"
              "Terça|02/06/26|||20,00|-20,00|-6,00|\n"
              "Quarta|03/06/26||8,00||8,00|2,00|\n"
              "Quinta|04/06/26|Feriado||||2,00|\n"
              "Sexta|05/06/26|||||2,00|\n"
              "Sábado|06/06/26|Não Útil||||2,00|\n"
              "Domingo|07/06/26|Não Útil||||2,00|\n");
    EXPECT_EQ(CoresSaldo, "--VVO-O-O-O-O-");
    EXPECT_EQ(CoresDia, "---M-MM");
    EXPECT_EQ(Texto(*C.EdSaldoEstoque), "10,00");
    EXPECT_EQ(Texto(*C.EdPedCompraAtraso), "5,00");
    EXPECT_EQ(Texto(*C.EdPedVendaAtraso), "3,00");
    EXPECT_EQ(Texto(*C.EdProducaoAtraso), "0,00");
    EXPECT_EQ(Texto(*C.EdInsumoAtraso), "2,00");
    EXPECT_EQ(Texto(*C.EdSaldoInicial), "10,00");
    EXPECT_EQ(Texto(*C.EdEntradas), "12,00");
    EXPECT_EQ(Texto(*C.EdSaidas), "20,00");
    EXPECT_EQ(Texto(*C.EdSaldoFinal), "2,00");
    EXPECT_EQ(Texto(*C.EdEstoqueMinimo), "5,00");
    EXPECT_EQ(Texto(*C.EdDiferencaMinimo), "-3,00");
    EXPECT_EQ(C.EdDiferencaMinimo->Font()->Color(), clRed);
    EXPECT_EQ(C.EdSaldoFinal->Font()->Color(), clBlack);
    EXPECT_EQ(Linhas(C.cdsSaldoEstoque, {"DESCRICAOESTOQUE", "NSALDOATUALFISICO"}), "A/6,000 B/4,000");
    EXPECT_EQ(Linhas(C.cdsPedidoCompraAtraso, {"CODIGOPEDIDO", "NQUANTIDADECONVERTIDA"}), "71/5,000");
    Driver::Clica(*C.BtnSair);
  });
  Driver::Clica(*S.BtnConsulta);
  EXPECT_TRUE(Aberta);
  EXPECT_TRUE(Roteiro.Textos().empty());
}

// With every source unchecked the initial balance is the stock's and no
// late list is read; the days carry no quantities.
TEST_F(PrevisaoEstoqueTelas, SemFontesSaldoInicialEOEstoque) {
  TSelConPrevisaoEstoque S(nullptr);
  S.Seguranca->AplicaDireitos();
  S.Show();
  PreencheSemana(S);
  for (TKvCheckBox* C : {S.CKPedidosCompra, S.CKPedidosVenda, S.CKConsumoInsumos, S.CKProdutosAcabados})
    Driver::Clica(*C);
  QuandoConsultar([&](TConPrevisaoEstoque& C) {
    EXPECT_EQ(Texto(*C.EdSaldoInicial), "10,00");
    EXPECT_EQ(Texto(*C.EdSaldoFinal), "10,00");
    for (const char* Lista : {"dspPedidoCompraAtraso", "dspPedidoVendaAtraso", "dspProducaoProdAcabadoAtraso",
                              "dspConsumoInsumoOrdProdAtraso"})
      EXPECT_EQ(C.Leituras[Lista], 0) << Lista;
    EXPECT_EQ(Linhas(C.cdsPrevisaoEstoque, {"CalcSaldo"}), "10,00 10,00 10,00 10,00 10,00 10,00 10,00");
  });
  Driver::Clica(*S.BtnConsulta);
  EXPECT_TRUE(Roteiro.Textos().empty());
}

// A day chosen in the grid: "Entradas" reads its purchases and production,
// "Saídas" its sales and inputs, each once however often the tabs are
// switched, and again for another day; the buttons open the documents.
TEST_F(PrevisaoEstoqueTelas, DocumentosDoDiaLidosUmaVezPorAba) {
  TSelConPrevisaoEstoque S(nullptr);
  S.Seguranca->AplicaDireitos();
  S.Show();
  PreencheSemana(S);
  QuandoConsultar([&](TConPrevisaoEstoque& C) {
    EXPECT_EQ(C.Leituras["dspPedidoCompra"], 0);
    MostraAba(*C.TabEntradas);
    EXPECT_EQ(Linhas(C.cdsPedidoCompra, {"CODIGOPEDIDO", "NQUANTIDADECONVERTIDA"}), "71/4,000");
    EXPECT_EQ(Linhas(C.cdsProducaoProdAcabado, {"CODIGOORDEMPRODUCAO"}), "");
    MostraAba(*C.TabSaidas);
    MostraAba(*C.TabEntradas);
    MostraAba(*C.TabSaidas);
    EXPECT_EQ(C.Leituras["dspPedidoCompra"], 1);
    EXPECT_EQ(C.Leituras["dspPedidoVenda"], 1);
    EXPECT_EQ(Linhas(C.cdsPedidoVenda, {"NUMEROPEDIDOVENDA"}), "");
    MostraAba(*C.TabSinteticoGeral);
    Driver::Clica(*C.GrdDiario);
    Driver::Pressiona(Teclas::VK_DOWN);
    MostraAba(*C.TabSaidas);
    EXPECT_EQ(Linhas(C.cdsPedidoVenda, {"NUMEROPEDIDOVENDA", "NQUANTIDADECONVERTIDA", "NOMECLIENTE"}), "82/20,000/COMPRA");
    EXPECT_EQ(C.Leituras["dspPedidoVenda"], 2);
    EXPECT_EQ(Driver::Procura<TEdit>(C, "EdTotalPedidoVenda")->Text(), "20,00");
    const size_t Antes = Janelas.Mostrados().size();
    Janelas.QuandoAbrir([](TCustomForm& F) { F.Close(); });
    Driver::Clica(*Driver::Procura<TButton>(C, "BtnPedidoVenda"));
    ASSERT_GT(Janelas.Mostrados().size(), Antes) << (Roteiro.Textos().empty() ? "" : Roteiro.Textos().back());
    EXPECT_EQ(Janelas.Mostrados()[Antes].Classe, "TCadPedidoVenda");
  });
  Driver::Clica(*S.BtnConsulta);
}

// A final date before the initial one is refused with its message and the
// focus on it; without a product "&Consulta" stops at the product. Neither
// opens the result.
TEST_F(PrevisaoEstoqueTelas, DataFinalEProdutoObrigatorio) {
  TSelConPrevisaoEstoque S(nullptr);
  S.Seguranca->AplicaDireitos();
  S.Show();
  DigitaEm(*S.DbLCBProduto->Edit(), "X");
  const size_t Mostrados = Janelas.Mostrados().size();
  Driver::Clica(*S.EDFinal);
  S.EDFinal->SelectAll();
  Driver::Digita("010120");
  Driver::Clica(*S.BtnConsulta);
  ASSERT_FALSE(Roteiro.Textos().empty());
  EXPECT_EQ(Roteiro.Textos().back(), "Data Final menor que Data Inicial");
  EXPECT_EQ(S.ActiveControl(), S.EDFinal);
  EXPECT_EQ(Janelas.Mostrados().size(), Mostrados);

  TSelConPrevisaoEstoque SemProduto(nullptr);
  SemProduto.Show();
  const size_t Mensagens = Roteiro.Textos().size();
  Driver::Clica(*SemProduto.BtnConsulta);
  EXPECT_GT(Roteiro.Textos().size(), Mensagens);
  EXPECT_EQ(Janelas.Mostrados().size(), Mostrados);
}

// "Salvar Configurações Padrão" keeps the boxes' states once confirmed;
// "Restaurar" and a new selection apply them.
TEST_F(PrevisaoEstoqueTelas, ConfiguracoesPadraoDasCaixas) {
  {
    TSelConPrevisaoEstoque S(nullptr);
    S.Show();
    Driver::Clica(*S.CKPedidosVenda);
    Roteiro.Responde("Sim");
    Driver::Clica(*S.BtnSalvarConfiguracoes);
    EXPECT_EQ(Roteiro.Textos().back(), "Sobrepõe Configuração Anterior");
    Driver::Clica(*S.CKPedidosVenda);
    EXPECT_TRUE(S.CKPedidosVenda->Checked());
    Driver::Clica(*S.BtnRestaurarConfiguracoes);
    EXPECT_FALSE(S.CKPedidosVenda->Checked());
  }
  TSelConPrevisaoEstoque Nova(nullptr);
  Nova.ConfiguracaoPadrao->AplicaPadroes();
  EXPECT_FALSE(Nova.CKPedidosVenda->Checked());
  EXPECT_TRUE(Nova.CKPedidosCompra->Checked());
}

// The main menu's routine opens the selection on the product given; the
// result's routine takes the variant, the sources, the period and the minimum.
TEST_F(PrevisaoEstoqueTelas, RotinasAbremAsTelas) {
  std::string Produto;
  Janelas.QuandoAbrir([&Produto](TCustomForm& F) {
    Produto = dynamic_cast<TSelConPrevisaoEstoque&>(F).DbLCBProduto->LeText();
    F.Close();
  });
  AbreRotina("AbreSelConPrevisaoEstoque", nullptr, {900});
  EXPECT_EQ(Utf8::Apara(Produto), "X");
  std::string Final;
  QuandoConsultar([&Final](TConPrevisaoEstoque& C) { Final = C.EdSaldoFinal->Text(); });
  AbreRotina("AbreConPrevisaoEstoque", nullptr,
             {900, TValorAbertura::DeTexto("S"), TValorAbertura::DeData(EncodeDate(2026, 6, 1)),
              TValorAbertura::DeData(EncodeDate(2026, 6, 7)), TValorAbertura::DeTexto("S"),
              TValorAbertura::DeTexto("S"), TValorAbertura::DeTexto("S"), TValorAbertura::DeTexto("5")});
  EXPECT_EQ(Final, "2,00");
  EXPECT_TRUE(Roteiro.Textos().empty());
}

// The forms laid out as shown: no control covers another or sticks out, no
// caption is cut, each fits a 1366 x 768 screen.
TEST_F(PrevisaoEstoqueTelas, FormsSemSobreposicaoNemCortes) {
  TSelConPrevisaoEstoque Sel(nullptr);
  TConPrevisaoEstoque Con(nullptr);
  for (TForm* Form : std::vector<TForm*>{&Sel, &Con}) {
    SCOPED_TRACE(Form->Name());
    Form->Show();
    for (const std::string& F : FalhasDisposicao(*Form)) ADD_FAILURE() << F;
    EXPECT_LE(Form->Width(), 1366);
    EXPECT_LE(Form->Height(), 768);
  }
  for (TTabSheet* Aba : {Con.TabGerais, Con.TabEntradas, Con.TabSaidas, Con.TabSaldoInicial}) {
    SCOPED_TRACE(Aba->Name());
    Aba->PageControl()->SetActivePage(Aba);
    for (const std::string& F : FalhasDisposicao(Con)) ADD_FAILURE() << F;
  }
}

// The forecast over the real server on 127.0.0.1 with TLS.
class PrevisaoEstoqueTelasTcp : public PrevisaoEstoqueTelas {
protected:
  PrevisaoEstoqueTelasTcp() : PrevisaoEstoqueTelas(TTransporte::Tcp) {}
};

// June 2026 of X keyed in on the selection and read through the server,
// besides the week's documents a purchase delivery of 10 on 15/06, KIT's
// schedule of 6 on 18/06 (3 of X) and a sale of 6 on 22/06: the thirty days
// as worked by hand from the initial balance 10, the summary (entries 4 + 8
// + 10, exits 20 + 3 + 6, final 3, 2 under the minimum), the 15/06
// purchase on "Entradas" and the 18/06 input consumption on "Saídas".
TEST_F(PrevisaoEstoqueTelasTcp, MesDeJunhoPeloServidor) {
  ASSERT_TRUE(Sessao.PorTcp());
  Sessao.Executa({
      "insert into ENTREGAPEDIDOCOMPRA (PK, FK_ITENSPEDIDOCOMPRA, DATAPREVISTA, QUANTIDADEPREVISTA)"
      " values (5, 1, '2026-06-15', 10)",
      "insert into PROGRAMACAOPRODUCAO (PK, FK_FASESORDEMPRODUCAO, CODIGO, DATAPREVISTA, PREVISAOTERMINO,"
      " QUANTIDADEPREVISTA) values (4, 3, 22, '2026-06-18', '2026-06-25', 6)",
      "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_SITUACAOPEDIDO, NUMEROPEDIDOVENDA, DATAEMISSAO)"
      " values (4, 1, 101, 1, 84, '2026-05-01')",
      "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, FK_GRADEPRODUTOS, FK_UNIDADEMEDIDA, QUANTIDADE)"
      " values (4, 4, 900, 900, 6)",
      "insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, DATAPREVISTA, QUANTIDADEPREVISTA)"
      " values (4, 4, '2026-06-22', 6)",
  });
  TSelConPrevisaoEstoque S(nullptr);
  S.Seguranca->AplicaDireitos();
  S.Show();
  PreencheSemana(S, "300626");
  bool Aberta = false;
  QuandoConsultar([&](TConPrevisaoEstoque& C) {
    Aberta = true;
    EXPECT_EQ(DiasMostrados(C.cdsPrevisaoEstoque),
              "Segunda|01/06/26||4,00||4,00|14,00|\n"
              "Terça|02/06/26|||20,00|-20,00|-6,00|\n"
              "Quarta|03/06/26||8,00||8,00|2,00|\n"
              "Quinta|04/06/26|Feriado||||2,00|\n"
              "Sexta|05/06/26|||||2,00|\n"
              "Sábado|06/06/26|Não Útil||||2,00|\n"
              "Domingo|07/06/26|Não Útil||||2,00|\n"
              "Segunda|08/06/26|||||2,00|\n"
              "Terça|09/06/26|||||2,00|\n"
              "Quarta|10/06/26|||||2,00|\n"
              "Quinta|11/06/26|||||2,00|\n"
              "Sexta|12/06/26|||||2,00|\n"
              "Sábado|13/06/26|Não Útil||||2,00|\n"
              "Domingo|14/06/26|Não Útil||||2,00|\n"
              "Segunda|15/06/26||10,00||10,00|12,00|\n"
              "Terça|16/06/26|||||12,00|\n"
              "Quarta|17/06/26|||||12,00|\n"
              "Quinta|18/06/26|||3,00|-3,00|9,00|\n"
              "Sexta|19/06/26|||||9,00|\n"
              "Sábado|20/06/26|Não Útil||||9,00|\n"
              "Domingo|21/06/26|Não Útil||||9,00|\n"
              "Segunda|22/06/26|||6,00|-6,00|3,00|\n"
              "Terça|23/06/26|||||3,00|\n"
              "Quarta|24/06/26|||||3,00|\n"
              "Quinta|25/06/26|||||3,00|\n"
              "Sexta|26/06/26|||||3,00|\n"
              "Sábado|27/06/26|Não Útil||||3,00|\n"
              "Domingo|28/06/26|Não Útil||||3,00|\n"
              "Segunda|29/06/26|||||3,00|\n"
              "Terça|30/06/26|||||3,00|\n");
    std::vector<std::string> Resumo;
    for (TEdit* E : {C.EdSaldoEstoque, C.EdSaldoInicial, C.EdEntradas, C.EdSaidas, C.EdSaldoFinal,
                     C.EdEstoqueMinimo, C.EdDiferencaMinimo})
      Resumo.push_back(Texto(*E));
    EXPECT_EQ(Resumo, (std::vector<std::string>{"10,00", "10,00", "22,00", "29,00", "3,00", "5,00", "-2,00"}));
    Driver::Clica(*C.GrdDiario);
    for (int Dia = 1; Dia < 15; ++Dia) Driver::Pressiona(Teclas::VK_DOWN);
    MostraAba(*C.TabEntradas);
    EXPECT_EQ(Linhas(C.cdsPedidoCompra, {"CODIGOPEDIDO", "NQUANTIDADECONVERTIDA"}), "71/10,000");
    MostraAba(*C.TabSinteticoGeral);
    Driver::Clica(*C.GrdDiario);
    for (int Dia = 15; Dia < 18; ++Dia) Driver::Pressiona(Teclas::VK_DOWN);
    MostraAba(*C.TabSaidas);
    EXPECT_EQ(Linhas(C.cdsConsumoInsumoOrdProd, {"CODIGOORDEMPRODUCAO", "CODIGOPROGRAMACAOPRODUCAO"}), "62/22");
    EXPECT_EQ(Driver::Procura<TEdit>(C, "EdTotalInsumo")->Text(), "3,00");
    EXPECT_EQ(Linhas(C.cdsPedidoVenda, {"NUMEROPEDIDOVENDA"}), "");
    Driver::Clica(*C.BtnSair);
  });
  Driver::Clica(*S.BtnConsulta);
  EXPECT_TRUE(Aberta);
  EXPECT_TRUE(Roteiro.Textos().empty()) << Roteiro.Textos().front();
}

}  // namespace
