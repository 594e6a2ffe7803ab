// The graphic label layout editor over a real database: field places in
// millimetres, the barcode length set once from a text format, the bottom
// margin saved as the top one, the item kinds and the decimal reposition;
// the fonts, colours and pictures of its window.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomButtonDetalhe.h"
#include "Lib/controls/CLibCustomComboBox1.h"
#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/printing/LibReposicionaLinhaColuna.h"
#include "Lib/printing/LibSalvaArquivo.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Dialogos.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

// Layout 301 is a graphic label 10 mm high and 50 wide with fields at tops
// 1.5, 4 and 999; 302 is a text layout.
struct TEditorEtiquetasGrafica {
  // Members are destroyed in reverse order, so the form goes first and the session with its
  // database last. The form is also built before the constructor body inserts the rows, so each
  // test opens a layout with Abre only once the fixture is complete.
  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  TTelaGenerica Tela{nullptr, TelaDaClasse("TCadConfiguracaoEtiquetasGrafica")};
  TEditorEtiquetasGrafica() {
    // FK_PADRAOETIQUETA tells the two layouts apart: 2 for the graphic 301, 1 for the text 302.
    // Layout 301 starts with a top margin of 10 and a bottom one of 0, so a bottom margin copied
    // on saving shows up as a changed value.
    Sessao.Executa(
        {"insert into TIPOETIQUETA (PK, CODIGO, DESCRICAO, TEXTOSQL) values (1, 1, 'Produtos',"
         " 'select P.PK, P.DESCRICAO from PRODUTOSTESTE P where P.PK = :iPk')",
         "insert into CONFIGURACAOETIQUETAS (PK, CODIGO, DESCRICAO, FK_TIPOETIQUETA, FK_PADRAOETIQUETA, ALTURA, LARGURA,"
         " COLUNAS, MARGEMSUPERIOR, MARGEMINFERIOR, MARGEMESQUERDA, PAPELCARTA)"
         " values (301, 1, 'Gondola', 1, 2, 10, 50, 3, 10, 0, 5, 'N')",
         "insert into CONFIGURACAOETIQUETAS (PK, CODIGO, DESCRICAO, FK_TIPOETIQUETA, FK_PADRAOETIQUETA)"
         " values (302, 2, 'Texto', 1, 1)",
         "insert into CAMPOSETIQUETA (PK, FK_CONFIGURACAOETIQUETAS, FK_FORMATOIMPRESSAOCAMPO, LINHA, COLUNA, CAMPO)"
         " values (31, 301, 1, 1.5, 2, 'DESCRICAO')",
         "insert into CAMPOSETIQUETA (PK, FK_CONFIGURACAOETIQUETAS, FK_FORMATOIMPRESSAOCAMPO, LINHA, COLUNA, TEXTOFIXO)"
         " values (32, 301, 1, 4, 2, 'R$')",
         "insert into CAMPOSETIQUETA (PK, FK_CONFIGURACAOETIQUETAS, FK_FORMATOIMPRESSAOCAMPO, LINHA, COLUNA, TEXTOFIXO)"
         " values (33, 301, 1, 999, 0, 'x')"});
  }
  // Gives the messages added since the caller noted Roteiro.Textos().size() in Antes, which must
  // not exceed the present count. The list is held in one local vector so that both iterators
  // belong to the same object.
  std::vector<std::string> Desde(size_t Antes) {
    const std::vector<std::string> Textos = Roteiro.Textos();
    return {Textos.begin() + static_cast<long>(Antes), Textos.end()};
  }
};

}  // namespace

// A top of 12.5 on a label 10 high and a left past its width are refused;
// a text field made a barcode gets 0.254 mm, kept from one barcode to
// another; saving sets the bottom margin to the top one.
TEST(CadConfiguracaoEtiquetasGrafica, ConferenciasFormatoEMargem) {
  // An empty message means the value is accepted. The pair 50.1 and 50 on a label 50 wide shows
  // that the width itself is still a valid left, and 9.5 on a height of 10 that fractions of a
  // millimetre pass.
  const struct {
    const char* Coluna;
    double Valor;
    const char* Mensagem;
  } Casos[] = {
      {"LINHA", 12.5, "Linha maior a Altura da Etiqueta"},
      {"LINHA", 9.5, ""},
      {"COLUNA", 50.1, "Coluna maior que a Largura da Etiqueta"},
      {"COLUNA", 50, ""},
  };
  TEditorEtiquetasGrafica E;
  ASSERT_TRUE(E.Tela.Abre(301));
  E.Tela.Show();
  // The layout enters editing before its field does; the field being edited is 31, whose format is
  // 1 and whose COMPRIMENTO was never filled.
  E.Tela.Barra().BotaoAltera()->Click();
  TTelaGenerica::TDetalhe& Campos = *E.Tela.Detalhe("Campos");
  Campos.Barra->Botao(TKvCustomToolBarDetalhe::bAltera)->Click();
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Coluna) + " " + std::to_string(C.Valor));
    TWinControl* Controle = Campos.Controles.at(C.Coluna);
    // The check runs when the focus leaves the control, so the focus is put there before the value
    // changes and is then sent to INTEIROS. A refused value keeps the focus where it was, which
    // the ActiveControl comparison below relies on.
    E.Tela.FocusControl(Controle);
    Campos.DataSet.FieldByName(C.Coluna).SetAsFloat(C.Valor);
    const size_t Antes = E.Roteiro.Textos().size();
    E.Tela.FocusControl(Campos.Controles.at("INTEIROS"));
    EXPECT_EQ(E.Desde(Antes), *C.Mensagem ? std::vector<std::string>{C.Mensagem} : std::vector<std::string>{});
    EXPECT_EQ(E.Tela.ActiveControl() == Controle, *C.Mensagem != 0);
    // 2 lies within both the height of 10 and the width of 50, so the next case starts from an
    // accepted value while the focus is still on this control.
    if (*C.Mensagem) Campos.DataSet.FieldByName(C.Coluna).SetAsFloat(2);
  }
  TWinControl* Formato = Campos.Controles.at("FK_FORMATOIMPRESSAOCAMPO");
  // The order of the two formats matters. Going from text format 1 to barcode 4 fills the empty
  // length with 0.254; going from 4 to 5 must leave the length alone.
  for (const auto& [Novo, Comprimento] : std::vector<std::pair<int, double>>{{4, 0.254}, {5, 0.5}}) {
    SCOPED_TRACE(Novo);
    E.Tela.FocusControl(Formato);
    Campos.DataSet.FieldByName("FK_FORMATOIMPRESSAOCAMPO").SetAsInteger(Novo);
    E.Tela.FocusControl(Campos.Controles.at("INTEIROS"));
    EXPECT_NEAR(Campos.DataSet.FieldByName("COMPRIMENTO").AsFloat(), Comprimento, 1e-9);
    // A length other than the default makes the second pass meaningful: if the change from 4 to 5
    // filled the length again, it would read 0.254 instead of 0.5.
    Campos.DataSet.FieldByName("COMPRIMENTO").SetAsFloat(0.5);
  }
  // The field is saved before the layout that holds it. The top margin is then moved from 10 to
  // 7.5, so a bottom margin of 7.5 can come neither from the stored 0 nor from the old top.
  Campos.Barra->Botao(TKvCustomToolBarDetalhe::bGrava)->Click();
  E.Tela.DataSet().FieldByName("MARGEMSUPERIOR").SetAsFloat(7.5);
  E.Tela.Barra().BotaoGrava()->Click();
  EXPECT_EQ(E.Tela.Barra().Modo(), 0);
  EXPECT_EQ(E.Sessao.Linhas("select MARGEMSUPERIOR, MARGEMINFERIOR from CONFIGURACAOETIQUETAS where PK = 301"),
            (TLinhas{{"7.5", "7.5"}}));
}

// A new layout is graphic on A4 with margins 10 and 5; a new field is black
// Arial 9 left aligned, a new item black; the text layout is not listed.
TEST(CadConfiguracaoEtiquetasGrafica, ValoresNovosESoLayoutsGraficos) {
  TEditorEtiquetasGrafica E;
  ASSERT_TRUE(E.Tela.Abre(0));
  E.Tela.Show();
  // Layout 302 has the higher key, yet the last record is 301, because the text layout is left out
  // of this editor's list.
  E.Tela.Barra().BotaoUltimo()->Click();
  EXPECT_EQ(E.Tela.DataSet().FieldByName("PK").AsInteger(), 301);
  E.Tela.Barra().BotaoInclue()->Click();
  TKvClientDataSet& L = E.Tela.DataSet();
  for (const auto& [Campo, Valor] : std::vector<std::pair<const char*, const char*>>{
           {"FK_PADRAOETIQUETA", "2"}, {"MARGEMSUPERIOR", "10"}, {"MARGEMESQUERDA", "5"}, {"PAPELCARTA", "N"}}) {
    SCOPED_TRACE(Campo);
    EXPECT_EQ(L.FieldByName(Campo).AsString(), Valor);
  }
  // The label type is chosen before a field is added; in the text editor's tests, adding one while
  // FK_TIPOETIQUETA is empty is stopped.
  L.FieldByName("FK_TIPOETIQUETA").SetAsInteger(1);
  TTelaGenerica::TDetalhe& Campos = *E.Tela.Detalhe("Campos");
  Campos.Barra->Botao(TKvCustomToolBarDetalhe::bInclue)->Click();
  for (const auto& [Campo, Valor] : std::vector<std::pair<const char*, const char*>>{
           {"ALINHAMENTO", "E"}, {"NOMEFONTE", "Arial"}, {"CORFONTE", "clBlack"}, {"TAMANHOFONTE", "9"},
           {"FONTENEGRITO", "N"}, {"FONTEITALICO", "N"}, {"FONTESUBLINHADO", "N"}, {"FK_FORMATOIMPRESSAOCAMPO", "1"}}) {
    SCOPED_TRACE(Campo);
    EXPECT_EQ(Campos.DataSet.FieldByName(Campo).AsString(), Valor);
  }
  // The new field is dropped so that its editing is over before an item is added in the other
  // detail.
  Campos.Barra->Botao(TKvCustomToolBarDetalhe::bCancela)->Click();
  TTelaGenerica::TDetalhe& Itens = *E.Tela.Detalhe("Imagens");
  Itens.Barra->Botao(TKvCustomToolBarDetalhe::bInclue)->Click();
  EXPECT_EQ(Itens.DataSet.FieldByName("COR").AsString(), "clBlack");
  EXPECT_EQ(Itens.DataSet.FieldByName("CORBORDA").AsString(), "clBlack");
}

// Each item kind enables the values it draws with.
TEST(CadConfiguracaoEtiquetasGrafica, TiposDeImagem) {
  // Kind 1 is the only one with a picture and the only one without thickness and colour. Kinds 3,
  // 4, 5 and 7 take a single dimension, 3 the width and the others the height; the border colour
  // belongs to 5, 6, 7 and 8.
  const struct {
    int Tipo;
    bool Altura, Largura, Imagem, Espessura, Cor, CorBorda;
  } Casos[] = {
      {1, true, true, true, false, false, false}, {2, true, true, false, true, true, false},
      {3, false, true, false, true, true, false}, {4, true, false, false, true, true, false},
      {5, true, false, false, true, true, true},  {7, true, false, false, true, true, true},
      {6, true, true, false, true, true, true},   {8, true, true, false, true, true, true},
  };
  TEditorEtiquetasGrafica E;
  ASSERT_TRUE(E.Tela.Abre(301));
  E.Tela.Show();
  E.Tela.Barra().BotaoAltera()->Click();
  TTelaGenerica::TDetalhe& Itens = *E.Tela.Detalhe("Imagens");
  // One new item goes through the whole table, so each kind must also switch off what the previous
  // one left enabled. From 3 to 4, for example, the width goes off and the height comes on.
  Itens.Barra->Botao(TKvCustomToolBarDetalhe::bInclue)->Click();
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Tipo);
    // As with the field checks, the controls are updated when the focus leaves the kind, hence the
    // move to TOPO before anything is read.
    E.Tela.FocusControl(Itens.Controles.at("FK_TIPOIMAGEM"));
    Itens.DataSet.FieldByName("FK_TIPOIMAGEM").SetAsInteger(C.Tipo);
    E.Tela.FocusControl(Itens.Controles.at("TOPO"));
    EXPECT_EQ(Itens.Controles.at("ALTURA")->Enabled(), C.Altura);
    EXPECT_EQ(Itens.Controles.at("LARGURA")->Enabled(), C.Largura);
    // The picture combo is made of several controls, so its inner edit is the one asked.
    EXPECT_EQ(dynamic_cast<TKvCustomComboBox1&>(*Itens.Controles.at("FK_IMAGENS")).Edit()->Enabled(), C.Imagem);
    EXPECT_EQ(Itens.Controles.at("ESPESSURALINHA")->Enabled(), C.Espessura);
    EXPECT_EQ(Itens.Controles.at("COR")->Enabled(), C.Cor);
    EXPECT_EQ(Itens.Controles.at("CORBORDA")->Enabled(), C.CorBorda);
  }
}

// "R" moves tops by +2.5 over the default ranges: each field once, the one
// at 999 where it is.
TEST(CadConfiguracaoEtiquetasGrafica, ReposicionaEmMilimetros) {
  TEditorEtiquetasGrafica E;
  ASSERT_TRUE(E.Tela.Abre(301));
  E.Tela.Show();
  E.Tela.Barra().BotaoAltera()->Click();
  // The handler is registered before the click because the click is what opens the dialog. It
  // fills in only the quantity and leaves the line and column ranges as the dialog proposes them.
  E.Janelas.QuandoAbrir([](TCustomForm& Form) {
    auto& D = dynamic_cast<TLibReposicionaLinhaColuna&>(Form);
    D.EDQuantidade->AtribuiAsFloat(2.5);
    TDriverSemJanela::Clica(*D.BtnConfirma);
  });
  TDriverSemJanela::Procura<TBitBtn>(E.Tela, "BtnReposiciona")->Click();
  E.Tela.Barra().BotaoGrava()->Click();
  // 1.5 + 2.5 = 4.0 and 4 + 2.5 = 6.5. Field 31 lands on the place field 32 had, so moving by
  // place one after the other could catch it twice and give 6.5 for both.
  EXPECT_EQ(E.Sessao.Linhas("select PK, LINHA from CAMPOSETIQUETA order by PK"),
            (TLinhas{{"31", "4.0"}, {"32", "6.5"}, {"33", "999.0"}}));
}

// A thermal layout exported from its editor imports in the graphic one as
// a new layout of its own standard, without a code, its item without a
// picture, listed only in the thermal editor.
TEST(CadConfiguracaoEtiquetasGrafica, ImportaOExportadoPeloEditorTermico) {
  TEditorEtiquetasGrafica E;
  // The thermal layout has a code, a temperature and an item that points to picture 1 and also
  // names the file LOGO, so the import can be seen to keep some of these and drop others.
  E.Sessao.Executa(
      {"insert into IMAGENS (PK, CODIGO, DESCRICAO) values (1, 1, 'Logo')",
       "insert into CONFIGURACAOETIQUETAS (PK, CODIGO, DESCRICAO, FK_TIPOETIQUETA, FK_PADRAOETIQUETA, TEMPERATURA,"
       " COLUNAS, LARGURA) values (201, 7, 'Eltron', 1, 3, 9, 3, 272)",
       "insert into CAMPOSETIQUETA (PK, FK_CONFIGURACAOETIQUETAS, FK_FORMATOIMPRESSAOCAMPO, LINHA, COLUNA, EXPRESSAO)"
       " values (21, 201, 2, 10, 15, 'DESCRICAO')",
       "insert into IMAGENSETIQUETAS (PK, FK_CONFIGURACAOETIQUETAS, FK_TIPOIMAGEM, FK_IMAGENS, TOPO, NOMEARQUIVO)"
       " values (22, 201, 1, 1, 5, 'LOGO')"});
  const std::string Arquivo = (std::filesystem::current_path() / "etiqueta.txt").string();
  // A file left by an earlier run would satisfy the exists check below, so it is removed first.
  std::filesystem::remove(Arquivo);
  // The inner handler copies both strings because it runs after Responde has returned, when the
  // parameter Proposto no longer exists.
  auto Responde = [&E, &Arquivo](const std::string& Proposto) {
    E.Janelas.QuandoAbrir([Arquivo, Proposto](TCustomForm& Form) {
      auto& Dialogo = dynamic_cast<TLibSalvaArquivo&>(Form);
      EXPECT_EQ(Dialogo.EDNome->Text(), Proposto);
      Dialogo.EDNome->SetText(Arquivo);
      TDriverSemJanela::Clica(*Dialogo.BtnSalvar);
    });
  };
  {
    // The inner scope closes and destroys the thermal form before the graphic one opens the same
    // database.
    TTelaGenerica Termico(nullptr, TelaDaClasse("TLibCadConfigEtiquetasCodBarras"));
    ASSERT_TRUE(Termico.Abre(201));
    Termico.Show();
    Responde("Configuração de Etiquetas Eltron");
    TDriverSemJanela::Procura<TBitBtn>(Termico, "BtnExporta")->Click();
    Termico.Close();
  }
  ASSERT_TRUE(std::filesystem::exists(Arquivo));
  ASSERT_TRUE(E.Tela.Abre(301));
  E.Tela.Show();
  // The answer is set before the click, since the file dialog opens during it.
  E.Janelas.RespondeArquivo(Arquivo);
  TDriverSemJanela::Procura<TBitBtn>(E.Tela, "BtnImporta")->Click();
  // The class, the caption and the file name of the last window shown are compared as one string.
  const TDriverSemJanela::TFormMostrado& Dialogo = E.Janelas.Mostrados().back();
  EXPECT_EQ(Dialogo.Classe + " " + Dialogo.Caption + " " + Dialogo.Arquivo,
            "TOpenDialog Importar do arquivo: Configuração de Etiquetas");
  EXPECT_TRUE(E.Roteiro.Textos().empty());
  // Leaving out the three known keys leaves the imported layout. The inner joins give a single row
  // only if it came with one field and one item. Code 7 and picture 1 have become null, while
  // temperature 9 and the name LOGO are kept.
  EXPECT_EQ(E.Sessao.Linhas("select C.FK_PADRAOETIQUETA, C.CODIGO, C.TEMPERATURA, F.EXPRESSAO, I.NOMEARQUIVO,"
                            " I.FK_IMAGENS from CONFIGURACAOETIQUETAS C join CAMPOSETIQUETA F on"
                            " F.FK_CONFIGURACAOETIQUETAS = C.PK join IMAGENSETIQUETAS I on"
                            " I.FK_CONFIGURACAOETIQUETAS = C.PK where C.PK not in (201, 301, 302)"),
            (TLinhas{{"3", "null", "9", "DESCRICAO", "LOGO", "null"}}));
  // The imported layout has standard 3, so the last record of this editor is still 301.
  E.Tela.Barra().BotaoUltimo()->Click();
  EXPECT_EQ(E.Tela.DataSet().FieldByName("PK").AsInteger(), 301);
  std::filesystem::remove(Arquivo);
}

namespace {

// The style is written as the sum of its flags, 1 for bold, 2 for italic and 4 for underline, so
// italic with underline ends in 6.
std::string Descreve(const TFont& F) {
  return F.Name() + " " + std::to_string(F.Size()) + " " + ColorToString(F.Color()) + " " + std::to_string(F.Style());
}

}  // namespace

// The window of the editor: each field's sample in its font with its colour
// panel, the note on "Comprimento" for barcodes only; the items' colour
// panels and the registered picture of a kind-1 item; while editing, the
// font and colour dialogs write the field as names or numbers, and leaving
// a changed size opens the font dialog.
TEST(CadConfiguracaoEtiquetasGrafica, FonteCoresEImagemNaJanela) {
  TEditorEtiquetasGrafica E;
  // The colours are stored in three forms on purpose: names such as 'clRed', the hexadecimal
  // '$00008000', which is clGreen, and the decimal '255', which is clRed because red is the lowest
  // byte. Item 41 has a picture 300 wide and 20 high; item 42 has none.
  E.Sessao.Executa(
      {"update CAMPOSETIQUETA set NOMEFONTE = 'Courier New', CORFONTE = 'clRed', TAMANHOFONTE = 12,"
       " FONTENEGRITO = 'S', FONTEITALICO = 'N', FONTESUBLINHADO = 'N' where PK = 31",
       "update CAMPOSETIQUETA set FK_FORMATOIMPRESSAOCAMPO = 4, NOMEFONTE = 'Arial', CORFONTE = '$00008000',"
       " TAMANHOFONTE = 9, FONTENEGRITO = 'N', FONTEITALICO = 'S', FONTESUBLINHADO = 'S' where PK = 32",
       "insert into IMAGENS (PK, CODIGO, DESCRICAO, IMAGEM) values (9, 9, 'LOGO', x'" + BitmapHexadecimal(300, 20) +
           "')",
       "insert into IMAGENSETIQUETAS (PK, FK_CONFIGURACAOETIQUETAS, FK_TIPOIMAGEM, FK_IMAGENS, COR, CORBORDA, ORDEM)"
       " values (41, 301, 1, 9, 'clBlue', '255', 1)",
       "insert into IMAGENSETIQUETAS (PK, FK_CONFIGURACAOETIQUETAS, FK_TIPOIMAGEM, COR, CORBORDA, ORDEM)"
       " values (42, 301, 6, 'clYellow', 'clGreen', 2)"});
  // The registered factory may return a class derived from TTelaGenerica with its own window
  // parts, which the plain TTelaGenerica in the fixture cannot be. The pointer is declared after
  // E, so this form is destroyed before the session.
  std::unique_ptr<TTelaGenerica> Tela(TelaDaClasse("TCadConfiguracaoEtiquetasGrafica").Fabrica(nullptr));
  ASSERT_TRUE(Tela->Abre(301));
  Tela->Show();
  // The return type is spelled out because a deduced one would drop the reference. Callers cast
  // the result to a reference, so a control of another type throws std::bad_cast.
  const auto Componente = [&Tela](const char* Nome) -> TControl& {
    auto* C = dynamic_cast<TControl*>(Tela->FindComponent(Nome));
    EXPECT_NE(C, nullptr) << Nome;
    return *C;
  };
  auto& Exemplo = dynamic_cast<TLabel&>(Componente("LbExemplo"));
  TTelaGenerica::TDetalhe& Campos = *Tela->Detalhe("Campos");
  const struct {
    int Pk;
    const char* Fonte;
    TColor Painel;
    bool Nota;
  } Vistos[] = {{31, "Courier New 12 clRed 1", clRed, false}, {32, "Arial 9 clGreen 6", clGreen, true}};
  for (const auto& V : Vistos) {
    SCOPED_TRACE(V.Pk);
    // Moving the dataset to another record is enough: the sample, the panel and the note follow it
    // without a click or an edit.
    ASSERT_TRUE(Campos.DataSet.Locate("PK", {TValor::Inteiro32(V.Pk)}, 0));
    EXPECT_EQ(Descreve(*Exemplo.Font()), V.Fonte);
    EXPECT_EQ(Componente("PnCorFonte").Color(), V.Painel);
    EXPECT_EQ(Componente("LbNotaComprimento").Visible(), V.Nota);
  }
  EXPECT_EQ(Componente("LbNotaComprimento").Caption(),
            "Para Código de Barras o campo \"Comprimento\" faz referência a expessura da Barra");

  TTelaGenerica::TDetalhe& Itens = *Tela->Detalhe("Imagens");
  auto& Figura = dynamic_cast<TImage&>(Componente("ImImagem"));
  const TControl& Moldura = Componente("PnImagem");
  // The picture of item 41 keeps its own width of 300, while its height is that of the panel less
  // 4. Without a picture, as in item 42, the image fills the panel less 4 both ways and the
  // picture width reads 0.
  const struct {
    int Pk;
    TColor Cor, CorBorda;
    int Largura, LarguraImagem, AlturaImagem;
  } Figuras[] = {{41, clBlue, clRed, 300, 300, Moldura.ClientHeight() - 4},
                {42, clYellow, clGreen, 0, Moldura.ClientWidth() - 4, Moldura.ClientHeight() - 4}};
  for (const auto& I : Figuras) {
    SCOPED_TRACE(I.Pk);
    ASSERT_TRUE(Itens.DataSet.Locate("PK", {TValor::Inteiro32(I.Pk)}, 0));
    EXPECT_EQ(Componente("PnCor").Color(), I.Cor);
    EXPECT_EQ(Componente("PnCorBorda").Color(), I.CorBorda);
    EXPECT_EQ(Figura.Picture()->Width(), I.Largura);
    EXPECT_EQ(Figura.Width(), I.LarguraImagem);
    EXPECT_EQ(Figura.Height(), I.AlturaImagem);
  }

  Tela->Barra().BotaoAltera()->Click();
  ASSERT_TRUE(Campos.DataSet.Locate("PK", {TValor::Inteiro32(31)}, 0));
  Campos.Barra->Botao(TKvCustomToolBarDetalhe::bAltera)->Click();
  std::string Inicial;
  // Capturing by reference works here because the handler runs during the click on BtnFonte, while
  // Inicial is still alive. What the dialog shows is read before it is changed, to prove that it
  // opened with the field's font.
  E.Janelas.QuandoAbrir([&](TCustomForm& Form) {
    auto& F = dynamic_cast<TFormFonte&>(Form);
    Inicial = F.CBNome->Text() + " " + F.EDTamanho->Text() + " " + F.CBCor->Text() +
              (F.CKNegrito->Checked() ? " N" : "");
    F.CBNome->SetText("Verdana");
    F.EDTamanho->SetText("10");
    F.CBCor->SetText("Azul");
    // A click toggles the box: bold was on and goes off, italic was off and comes on, so the
    // stored flags become N, S and N.
    F.CKNegrito->Click();
    F.CKItalico->Click();
    F.BtnOk->Click();
  });
  dynamic_cast<TButton&>(Componente("BtnFonte")).Click();
  EXPECT_EQ(Inicial, "Courier New 12 Vermelho N");
  const auto Valores = [&Campos] {
    std::string T;
    for (const char* C : {"NOMEFONTE", "CORFONTE", "TAMANHOFONTE", "FONTENEGRITO", "FONTEITALICO", "FONTESUBLINHADO"})
      T += Campos.DataSet.FieldByName(C).AsString() + " ";
    return T;
  };
  EXPECT_EQ(Valores(), "Verdana clBlue 10 N S N ");
  EXPECT_EQ(Descreve(*Exemplo.Font()), "Verdana 10 clBlue 2");
  // The dialog opens on clBlue, red 0 and blue 255, and only green changes. In blue, green, red
  // order that gives FF, 80 and 00; this colour has no name, so the field receives '$00FF8000'.
  E.Janelas.QuandoAbrir([](TCustomForm& Form) {
    auto& F = dynamic_cast<TFormCor&>(Form);
    F.EDVerde->SetText("128");
    F.BtnOk->Click();
  });
  dynamic_cast<TButton&>(Componente("BtnCorFonte")).Click();
  EXPECT_EQ(Campos.DataSet.FieldByName("CORFONTE").AsString(), "$00FF8000");
  EXPECT_EQ(Componente("PnCorFonte").Color(), 0xFF8000);
  Campos.DataSet.FieldByName("FONTESUBLINHADO").SetAsString("S");
  EXPECT_EQ(Exemplo.Font()->Style(), fsItalic | fsUnderline) << "the sample follows a style ticked";

  TWinControl& Tamanho = *Campos.Controles.at("TAMANHOFONTE");
  // The field holds 10 from the font dialog. Leaving it at 10 opens nothing; leaving it at 14
  // opens the dialog once.
  const struct {
    const char* Tamanho;
    size_t Dialogos;
  } Saidas[] = {{"10", 0}, {"14", 1}};
  for (const auto& S : Saidas) {
    SCOPED_TRACE(S.Tamanho);
    const size_t Antes = E.Janelas.Mostrados().size();
    // The handler is set only when a dialog is expected. The dialog must already show the 14 just
    // typed, and it is cancelled so that it writes nothing of its own.
    if (S.Dialogos) E.Janelas.QuandoAbrir([](TCustomForm& Form) {
      EXPECT_EQ(dynamic_cast<TFormFonte&>(Form).EDTamanho->Text(), "14");
      dynamic_cast<TFormFonte&>(Form).BtnCancela->Click();
    });
    // The events are called directly instead of moving the focus. Entering comes before the value
    // is set, because the exit reacts to a size that differs from the one found on entry.
    Tamanho.OnEnter(&Tamanho);
    Campos.DataSet.FieldByName("TAMANHOFONTE").SetAsString(S.Tamanho);
    Tamanho.OnExit(&Tamanho);
    EXPECT_EQ(E.Janelas.Mostrados().size() - Antes, S.Dialogos);
  }

  Campos.Barra->Botao(TKvCustomToolBarDetalhe::bGrava)->Click();
  // A null choice means that the click must open no dialog. Item 41 is of kind 1, which has no
  // colour of its own, so BtnCor leaves clBlue in place; item 42 is of kind 6 and takes both
  // colours. The first case clicks the panel itself instead of a button.
  const struct {
    int Pk;
    const char* Botao;
    const char* Campo;
    const char* Escolha;
    const char* Gravado;
  } Cores[] = {{42, "PnCor", "COR", "Vermelho", "clRed"},
               {42, "BtnCorBorda", "CORBORDA", "Branco", "clWhite"},
               {41, "BtnCor", "COR", nullptr, "clBlue"}};
  for (const auto& C : Cores) {
    SCOPED_TRACE(C.Botao);
    ASSERT_TRUE(Itens.DataSet.Locate("PK", {TValor::Inteiro32(C.Pk)}, 0));
    Itens.Barra->Botao(TKvCustomToolBarDetalhe::bAltera)->Click();
    const size_t Antes = E.Janelas.Mostrados().size();
    if (C.Escolha) E.Janelas.QuandoAbrir([&C](TCustomForm& Form) {
      auto& F = dynamic_cast<TFormCor&>(Form);
      F.CBCor->SetText(C.Escolha);
      F.BtnOk->Click();
    });
    Componente(C.Botao).Click();
    EXPECT_EQ(E.Janelas.Mostrados().size() - Antes, C.Escolha ? 1u : 0u);
    EXPECT_EQ(Itens.DataSet.FieldByName(C.Campo).AsString(), C.Gravado);
    // Each item is saved before the next case moves the dataset to another record and starts
    // editing again.
    Itens.Barra->Botao(TKvCustomToolBarDetalhe::bGrava)->Click();
  }
}
