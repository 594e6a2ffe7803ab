// The product labels over a real database: a sheet printed through the
// label generator to a PDF whose barcodes zbarimg reads back, the stock
// entries after the print, the grid quantity dialog's answer merged into
// the list, the list's own buttons and the saved defaults.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Ferramentas.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/printing/LibConfigImpressao.h"
#include "Lib/printing/LibDMGeradorEtiquetas.h"
#include "Relatorios.h"
#include "forms/produtos/AlteraValor.h"
#include "forms/produtos/SelImpEtiquetaProdutos.h"
#include "forms/produtos/SelQtdesGradeProdutos.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using Driver = TDriverSemJanela;

void DisparaEspera(TAmbienteRelatorio& Amb) {
  Amb.Driver.QuandoAbrir([](TCustomForm& Form) { Driver::Procura<TTimer>(Form, "Timer")->Dispara(); });
}

// Grid items 31 P01, 32 P02, 33 P03 of product 21 (cost 1,25, stock unit 5)
// with EAN-13 barcodes; price tables 1 and 2; label type 2 reading a grid
// item of the company's group; graphic layout 1 (one column of 30 mm
// labels: the code as text, the barcode under it) and text layout 2.
class SelImpEtiquetaProdutos : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa({
        "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO) values (5, 1, 'UN', 'UNIDADE')",
        "insert into OPFISICAESTOQUE (PK, FK_GRUPOEMPRESAS, CODIGOOPFISICAESTOQUE, DESCRICAO, PRIMEIROLANCAMENTO)"
        " values (95, 1, 4, 'ENTRADA', 'E')",
        "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, CONTROLAESTOQUE,"
        " FK_UNIDADEESTOQUE, PRECOCUSTO) values (21, 1, 'P', 'PRODUTO', 'S', 'S', 5, 1.25)",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO, CODIGOBARRA)"
        " values (31, 21, 'P01', 'PRIMEIRO', 'PRI', 'S', '7891000000014')",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO, CODIGOBARRA)"
        " values (32, 21, 'P02', 'SEGUNDO', 'S', '7891000000021')",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO, CODIGOBARRA)"
        " values (33, 21, 'P03', 'TERCEIRO', 'S', '7891000000038')",
        "insert into TABELAPRECOVENDA (PK, FK_GRUPOEMPRESAS, CODIGOTABELAPRECO, DESCRICAO) values (1, 1, 1, 'VAREJO')",
        "insert into TABELAPRECOVENDA (PK, FK_GRUPOEMPRESAS, CODIGOTABELAPRECO, DESCRICAO) values (2, 1, 2, 'ATACADO')",
        "insert into TIPOETIQUETA (PK, DESCRICAO, TEXTOSQL) values (2, 'Produtos', 'select GRADEPRODUTO.PK,"
        " GRADEPRODUTO.CODIGOPRODUTO, GRADEPRODUTO.CODIGOBARRA from GRADEPRODUTO where GRADEPRODUTO.PK = :iPk and"
        " GRADEPRODUTO.FK_PRODUTOS in (select PK from PRODUTOS where FK_GRUPOEMPRESAS = (select FK_GRUPOEMPRESAS"
        " from EMPRESAS where PK = :PkEmpresa))')",
        "insert into CONFIGURACAOETIQUETAS (PK, CODIGO, DESCRICAO, FK_TIPOETIQUETA, FK_PADRAOETIQUETA, ALTURA, LARGURA,"
        " COLUNAS, LINHASPORPAGINA, LINHASPORPOLEGADA, COMPACTADO, MARGEMSUPERIOR, MARGEMINFERIOR, MARGEMESQUERDA,"
        " PAPELCARTA, ESPACOENTRECARREIRAS, TEMPERATURA) values (1, 1, 'Gondola', 2, 2, 30, 100, 1, 66, 6, 'N', 10,"
        " 0, 5, 'N', 0, 7)",
        "insert into CONFIGURACAOETIQUETAS (PK, CODIGO, DESCRICAO, FK_TIPOETIQUETA, FK_PADRAOETIQUETA, ALTURA, LARGURA,"
        " COLUNAS, LINHASPORPAGINA, LINHASPORPOLEGADA, COMPACTADO, MARGEMSUPERIOR, MARGEMINFERIOR, MARGEMESQUERDA,"
        " PAPELCARTA, ESPACOENTRECARREIRAS, TEMPERATURA) values (2, 2, 'Texto', 2, 1, 8, 30, 1, 66, 6, 'N', 0, 0, 0,"
        " 'N', 0, 7)",
        Campo(11, "2", "CODIGOPRODUTO", 1, 6, 40), Campo(12, "10", "CODIGOBARRA", 2, 12, 0.4, 13),
    });
    RecarregaConfiguracaoLoja();
  }

  static std::string Campo(int Pk, const char* Linha, const char* Nome, int Formato, double Altura,
                           double Comprimento, int Inteiros = 0) {
    return "insert into CAMPOSETIQUETA (PK, FK_CONFIGURACAOETIQUETAS, LINHA, COLUNA, CAMPO, FK_FORMATOIMPRESSAOCAMPO,"
           " INTEIROS, DECIMAIS, POSICAOINICIAL, POSICAOFINAL, SEPARADORMILHAR, ZEROSAESQUERDA, ANO4DIGITOS, ALTURA,"
           " COMPRIMENTO, ROTACAO, FONTE, SUBTIPOFONTE, REVERSO, LARGURABARRALARGA, LARGURABARRAFINA,"
           " CODBARRASVISIVEL, NOMEFONTE, TAMANHOFONTE, CORFONTE, ALINHAMENTO) values (" +
           std::to_string(Pk) + ", 1, " + Linha + ", 5, '" + Nome + "', " + std::to_string(Formato) +
           ", " + std::to_string(Inteiros) + ", 0, 0, 0, 'N', 'N', 'N', " + std::to_string(Altura) + ", " + std::to_string(Comprimento) +
           ", 0, 2, 0, 'N', 0, 0, 'N', 'Arial', 10, 'clBlack', 'E')";
  }

  void Configuracao(const char* LancaEstoque, int Operacao) {
    Sessao.Executa({"update or insert into CONFIGURACAOESTOQUE (PK, FK_EMPRESAS, FK_OPFISICAESTOQUEENTRADA,"
                    " LANCAESTOQUEPORETIQCODBARRA) values (1, 1, " +
                        (Operacao ? std::to_string(Operacao) : std::string("null")) + ", '" + LancaEstoque +
                        "') matching (FK_EMPRESAS)"});
    RecarregaConfiguracaoLoja();
  }

  std::unique_ptr<TSelImpEtiquetaProdutos> Form(const std::vector<TRecEtiquetasCodBarra>& Etiquetas) {
    auto F = std::make_unique<TSelImpEtiquetaProdutos>(nullptr);
    F->AdicionaEtiquetas(Etiquetas);
    return F;
  }

  static std::string Lista(TSelImpEtiquetaProdutos& F) {
    std::string R;
    TClientDataSet& D = F.cdsSelecaoEtiquetas;
    const int Posicao = D.RecNo();
    for (D.First(); !D.Eof(); D.Next())
      R += (R.empty() ? "" : " ") + D.FieldByName("CodigoProduto").AsString() + "x" +
           D.FieldByName("Quantidade").AsString();
    D.SetRecNo(Posicao);
    return R;
  }

  // The labels printed to a PDF through the print set-up dialog.
  void ImprimeEmPdf(TSelImpEtiquetaProdutos& F, const std::string& Pdf) {
    DisparaEspera(Amb);
    Amb.Configura([](TLibConfigImpressao& C) {
      Driver::Clica(*C.CKArquivo);
      Driver::Clica(*C.CKVisualizar);
    });
    Amb.SalvaComo(Pdf);
    DisparaEspera(Amb);
    F.BtnImprime->Click();
  }

  TSessaoTelas Sessao;
  TAmbienteRelatorio Amb;
  const std::vector<TRecEtiquetasCodBarra> Tres{
      {32, "P02", "SEGUNDO", 2, ""}, {33, "P03", "TERCEIRO", 0, ""}, {31, "P01", "PRIMEIRO", 1, "obs"}};
};

// Product-code order after one skipped position, each item as many times as
// its quantity says, none for quantity 0; zbarimg reads every barcode; and
// on "Sim" one entry per row of quantity other than 0 in the stock.
TEST_F(SelImpEtiquetaProdutos, FolhaImpressaELancamentos) {
  Configuracao("S", 95);
  auto F = Form(Tres);
  F->DbLCBConfiguracaoEtiquetas->AtribuiText("1");
  F->EdSaltar->AtribuiAsInteger(1);
  TPastaTemporaria Pasta;
  const std::string Pdf = Pasta / "Etiquetas.pdf";
  Amb.Roteiro.Responde("Sim");
  ImprimeEmPdf(*F, Pdf);
  ASSERT_EQ(Amb.Mensagens(), std::vector<std::string>{"Insere produtos no estoque ?"});

  const auto W = Palavras(Pdf);
  std::vector<std::pair<double, std::string>> Codigos;
  for (const TPalavra& P : W)
    if (P.Texto.rfind("P0", 0) == 0) Codigos.emplace_back(P.Y0, P.Texto);
  std::sort(Codigos.begin(), Codigos.end());
  ASSERT_EQ(Codigos.size(), 3u);
  const double Topos[] = {42, 72, 102};  // the first of the 30 mm positions skipped
  const char* Esperados[] = {"P01", "P02", "P02"};
  for (size_t I = 0; I < 3; ++I) {
    EXPECT_EQ(Codigos[I].second, Esperados[I]);
    EXPECT_NEAR(Codigos[I].first, Topos[I], 2.0) << Esperados[I];
  }
  // Each label position read alone: the skipped one holds nothing.
  const std::vector<std::string> Barras[] = {{}, {"EAN-13:7891000000014"}, {"EAN-13:7891000000021"},
                                             {"EAN-13:7891000000021"}, {}};
  for (int Posicao = 0; Posicao < 5; ++Posicao)
    EXPECT_EQ(LeCodigosDaFaixa(Pdf, 1, 10 + 30 * Posicao, 30), Barras[Posicao]) << Posicao;

  EXPECT_EQ(Sessao.Linhas("select FK_EMPRESAS, FK_GRADEPRODUTOS, FK_OPFISICAESTOQUE, FK_UNIDADEMEDIDA,"
                          " DATALANCAMENTO = current_date, QUANTIDADE, VALORUNITARIO, VALORTOTAL, PK > 0"
                          " from LANCAMENTOESTOQUE order by FK_GRADEPRODUTOS"),
            (TLinhas{{"1", "31", "95", "5", "True", "1.000000", "1.250000", "1.25", "True"},
                     {"1", "32", "95", "5", "True", "2.000000", "1.250000", "2.50", "True"}}));
}

// No question, and no entry, without the setting or without the operation;
// "Não" posts nothing either.
TEST_F(SelImpEtiquetaProdutos, SemPerguntaDoEstoque) {
  const struct {
    const char* LancaEstoque;
    int Operacao;
    bool Pergunta;
  } Casos[] = {{"N", 95, false}, {"S", 0, false}, {"S", 95, true}};
  TPastaTemporaria Pasta;
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.LancaEstoque) + std::to_string(C.Operacao));
    Configuracao(C.LancaEstoque, C.Operacao);
    auto F = Form(Tres);
    F->DbLCBConfiguracaoEtiquetas->AtribuiText("1");
    const size_t Antes = Amb.Mensagens().size();
    if (C.Pergunta) Amb.Roteiro.Responde("Não");
    ImprimeEmPdf(*F, Pasta / (std::string(C.LancaEstoque) + std::to_string(C.Operacao) + ".pdf"));
    EXPECT_EQ(Amb.Mensagens().size() - Antes, C.Pergunta ? 1u : 0u);
  }
  EXPECT_EQ(Sessao.Valor("select count(*) from LANCAMENTOESTOQUE"), "0");
}

// An empty list or a missing layout prints nothing.
TEST_F(SelImpEtiquetaProdutos, NadaSemListaOuConfiguracao) {
  auto Vazia = Form({});
  Vazia->DbLCBConfiguracaoEtiquetas->AtribuiText("1");
  Vazia->Imprime();
  auto SemLayout = Form(Tres);
  SemLayout->Show();
  SemLayout->Imprime();
  EXPECT_TRUE(Amb.Driver.Mostrados().empty());
  EXPECT_TRUE(ObtemGeradorEtiquetas().cdsEtiquetasImprimir.IsEmpty() ||
              !ObtemGeradorEtiquetas().cdsEtiquetasImprimir.Active());
}

// "Altera Quantidades" with 2,9 gives 2 on every row, the current row kept;
// "Limpar" asks and empties on "Sim" only.
TEST_F(SelImpEtiquetaProdutos, AlteraQuantidadesELimpar) {
  auto F = Form(Tres);
  F->cdsSelecaoEtiquetas.SetRecNo(2);
  Amb.Driver.QuandoAbrir([](TCustomForm& Dialogo) {
    EXPECT_EQ(Dialogo.Caption(), "Altera Quantidades");
    auto& A = dynamic_cast<TAlteraValor&>(Dialogo);
    A.EdValor->AtribuiAsFloat(2.9L);
    A.SetModalResult(mrOk);
  });
  F->BtnAlteraQuantidades->Click();
  EXPECT_EQ(Lista(*F), "P02x2 P03x2 P01x2");
  EXPECT_EQ(F->cdsSelecaoEtiquetas.RecNo(), 2);

  Amb.Roteiro.Responde("Não");
  F->BtnLimpar->Click();
  EXPECT_EQ(F->cdsSelecaoEtiquetas.RecordCount(), 3);
  Amb.Roteiro.Responde("Sim");
  F->BtnLimpar->Click();
  EXPECT_TRUE(F->cdsSelecaoEtiquetas.IsEmpty());
  EXPECT_EQ(Amb.Mensagens(), (std::vector<std::string>{"Deseja Limpar lista de etiquetas ?",
                                                       "Deseja Limpar lista de etiquetas ?"}));
  EXPECT_EQ(F->KvToolBarDetalhe->Modo(), 0);
}

// A new row starts with 1 and the default observation; choosing the grid
// item, by its code or its barcode, copies its code and description; the
// configuration panel is locked while the row is edited.
TEST_F(SelImpEtiquetaProdutos, NovaLinha) {
  auto F = Form({});
  F->Show();
  F->EdObservacaoPadrao->SetText("PROMO");
  Driver::Procura<TBtnInclueDetalhe>(*F, "BtnInclue")->Click();
  EXPECT_FALSE(F->PnlConfiguracao->Enabled());
  EXPECT_EQ(F->cdsSelecaoEtiquetas.FieldByName("Quantidade").AsInteger(), 1);
  EXPECT_EQ(F->cdsSelecaoEtiquetas.FieldByName("Obs").AsString(), "PROMO");
  F->DBLCGradeProduto->AtribuiTextoELocaliza("P01");
  EXPECT_EQ(F->cdsSelecaoEtiquetas.FieldByName("PkGradeProduto").AsInteger(), 31);
  EXPECT_EQ(F->cdsSelecaoEtiquetas.FieldByName("CodigoProduto").AsString(), "P01");
  EXPECT_EQ(F->cdsSelecaoEtiquetas.FieldByName("DescricaoProduto").AsString(), "PRIMEIRO");
  EXPECT_EQ(F->EdDescricaoAlternativa->Text(), "PRI");
  Driver::Procura<TBtnGravaDetalhe>(*F, "BtnGrava")->Click();
  // Batch insertion: the next row has started; a grid item found by its barcode.
  EXPECT_EQ(F->cdsSelecaoEtiquetas.State(), TDataSetState::dsInsert);
  F->DBLCGradeProduto->AtribuiTextoELocaliza("7891000000021");
  EXPECT_EQ(F->cdsSelecaoEtiquetas.FieldByName("PkGradeProduto").AsInteger(), 32);
  EXPECT_EQ(F->cdsSelecaoEtiquetas.FieldByName("CodigoProduto").AsString(), "P02");
  Driver::Procura<TBtnGravaDetalhe>(*F, "BtnGrava")->Click();
  Driver::Procura<TBtnCancelaDetalhe>(*F, "BtnCancela")->Click();
  EXPECT_EQ(Lista(*F), "P01x1 P02x1");
  EXPECT_TRUE(F->PnlConfiguracao->Enabled());
}

// Opened for a product the grid dialog comes first, for that product,
// without its price column and with the list's quantities; its answer is
// merged: a changed quantity replaced, 0 removes, a new grid item appended.
// From the main menu the list is empty and the dialog does not open.
TEST_F(SelImpEtiquetaProdutos, SelecaoGrade) {
  const auto Lanca = [this](const char* Quantidade) {
    Amb.Driver.QuandoAbrir([Quantidade](TCustomForm& Form) {
      auto& D = dynamic_cast<TAlteraValor&>(Form);
      Driver::Digita(Quantidade);
      Driver::Clica(*D.BtnConfirma);
    });
    Driver::Pressiona(Teclas::VK_RETURN);
  };
  std::string Grade, Mostrada;
  // The grid dialog opens as the list's form shows.
  Amb.Driver.QuandoAbrir([&](TCustomForm& Form) {
    auto& F = dynamic_cast<TSelQtdesGradeProdutos&>(Form);
    EXPECT_FALSE(F.DBGSelQtdeGradeProduto->Columns().back()->Visible);
    TClientDataSet& G = F.cdsSelQtdeGradeProduto;
    for (G.First(); !G.Eof(); G.Next())
      Grade += " " + G.FieldByName("CODIGOPRODUTO").AsString() + "=" + G.FieldByName("CalcQuantidade").AsString();
    G.First();
    Lanca("0");
    Driver::Pressiona(Teclas::VK_DOWN);
    Lanca("5");
    Lanca("4");
    // The list's form, shown before this dialog, waits for its turn.
    Amb.Driver.QuandoAbrir([&Mostrada](TCustomForm& Etiquetas) {
      auto& E = dynamic_cast<TSelImpEtiquetaProdutos&>(Etiquetas);
      Mostrada = Lista(E);
      EXPECT_FALSE(E.DBLCGradeProduto->BotaoAdicional());
    });
    Driver::Clica(*F.BtnConfirma);
  });
  AbreSelImpEtiquetaProdutos(nullptr, {{31, "P01", "PRIMEIRO", 3, ""}, {32, "P02", "SEGUNDO", 2, ""}}, 21);
  EXPECT_EQ(Grade, " P01=3 P02=2 P03=");
  EXPECT_EQ(Mostrada, "P02x5 P03x4");

  Amb.Driver.QuandoAbrir([&Mostrada](TCustomForm& Form) { Mostrada = Lista(dynamic_cast<TSelImpEtiquetaProdutos&>(Form)); });
  AbreSelImpEtiquetaProdutos(nullptr, {}, 0);
  EXPECT_EQ(Amb.Driver.Mostrados().back().Classe, "TSelImpEtiquetaProdutos");
  EXPECT_EQ(Mostrada, "");
}

// "Salvar Configurações" keeps the layout, the observation and the two
// tables; restored on the next opening, the settings' tables then win.
TEST_F(SelImpEtiquetaProdutos, ConfiguracoesSalvas) {
  {
    auto F = Form({});
    F->DbLCBConfiguracaoEtiquetas->AtribuiText("1");
    F->EdObservacaoPadrao->SetText("OFERTA");
    F->DBLCTabelaPreco1->AtribuiText("1");
    F->DBLCTabelaPreco2->AtribuiText("1");
    Amb.Roteiro.Responde("Sim");
    F->BtnSalvarConfiguracoes->Click();
    EXPECT_EQ(Amb.Mensagens(), std::vector<std::string>{"Sobrepõe Configuração Anterior"});
  }
  Sessao.Executa({"update or insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS, FK_TABELAPRECOVENDA1,"
                  " FK_TABELAPRECOVENDA2) values (1, 1, null, 2) matching (FK_EMPRESAS)"});
  RecarregaConfiguracaoLoja();
  auto F = Form({});
  F->AplicaPadroes();
  EXPECT_EQ(F->DbLCBConfiguracaoEtiquetas->LeText(), "1");
  EXPECT_EQ(F->EdObservacaoPadrao->Text(), "OFERTA");
  EXPECT_EQ(F->DBLCTabelaPreco1->LeText(), "1");
  EXPECT_EQ(F->DBLCTabelaPreco2->LeText(), "2");
}

}  // namespace
