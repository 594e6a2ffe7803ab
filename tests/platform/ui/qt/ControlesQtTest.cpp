// One form with every concrete input control, drawn offscreen to a PNG.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <filesystem>

#include "Lib/controls/CLibCheckBox.h"
#include "Lib/controls/CLibComboBox.h"
#include "Lib/controls/CLibCustomEditCnpjCpf.h"
#include "Lib/controls/CLibCustomEditDate.h"
#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/controls/CLibGroupBox.h"
#include "Lib/controls/CLibListBox.h"
#include "Lib/controls/CLibMemo.h"
#include "Lib/controls/CLibPageControl.h"
#include "Lib/controls/CLibRadioGroup.h"
#include "Lib/controls/CLibRichEdit.h"
#include "platform/ui/qt/RenderizadorQt.h"
#include "tests/comum/RenderizadorQtTeste.h"

namespace {
// The form owns what is created here, while Pai only sets where it sits, so a control on a tab or
// inside a group box still belongs to the form and its bounds are relative to Pai.
template <class T>
T* Cria(TForm& Form, TWinControl& Pai, const std::string& Nome, int Esquerda, int Topo, int Largura, int Altura) {
  auto* C = new T(&Form);
  C->SetName(Nome);
  C->SetParent(&Pai);
  C->SetBounds(Esquerda, Topo, Largura, Altura);
  return C;
}

// The look that the form's designer gives a new control.
template <class T>
T* Controle(TForm& Form, TWinControl& Pai, const std::string& Nome, int Esquerda, int Topo, int Largura, int Altura) {
  // T needs Kovra() and Font(), which is why labels and speed buttons go straight through Cria
  // instead.
  auto* C = Cria<T>(Form, Pai, Nome, Esquerda, Topo, Largura, Altura);
  C->Kovra()->SetCorFoco(clInfoBk);
  C->Kovra()->SetCorLabel(clBlue);
  C->Kovra()->SetUsaCorFoco(true);
  C->Font()->SetBold(true);
  return C;
}

// The name takes the parent's control count before the label itself is added: with only the name
// edit on the page it is Lbl1. The labels made here share one page, so the count grows between
// calls; two parents with equal counts would give the same name twice.
TLabel* Rotulo(TForm& Form, TWinControl& Pai, const std::string& Texto, int Esquerda, int Topo) {
  auto* L = Cria<TLabel>(Form, Pai, "Lbl" + std::to_string(Pai.ControlCount()), Esquerda, Topo, 80, 16);
  L->SetCaption(Texto);
  return L;
}
}  // namespace

TEST(ControlesQt, FormularioComTodosOsControles) {
  // Qt chooses its platform when the application object is built, so the variable has to be set
  // before the renderer exists. The final 1 replaces a value already in the environment.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  TRenderizadorQtTeste Renderizador;
  TForm Form(nullptr);
  Form.SetName("CadControles");
  Form.SetCaption("Controles de Entrada");
  Form.SetClientWidth(640);
  Form.SetClientHeight(420);
  Form.SetColor(clBtnFace);

  auto* Paginas = Cria<TKvPageControl>(Form, Form, "PgcDados", 8, 8, 624, 404);
  auto* Geral = new TTabSheet(&Form);
  Geral->SetName("TsGeral");
  Geral->SetCaption("Geral");
  Geral->SetPageControl(Paginas);
  auto* Textos = new TTabSheet(&Form);
  Textos->SetName("TsTextos");
  Textos->SetCaption("Textos");
  Textos->SetPageControl(Paginas);
  // Page 1 is left active on purpose of the check after FinalizaCarga: the form has to open on the
  // initial page, 0, and not on the page that was last active.
  Paginas->SetActivePageIndex(1);
  Paginas->SetInitPage(0);

  auto* Nome = Controle<TKvEditChar>(Form, *Geral, "EdtNome", 100, 12, 250, 21);
  Nome->Kovra()->AtribuiLabelAssociado(Rotulo(Form, *Geral, "Nome:", 12, 15));
  Nome->SetText("Comércio Exemplo Ltda");
  auto* Documento = Controle<TKvEditCnpjCpf>(Form, *Geral, "EdtDocumento", 100, 42, 153, 21);
  // The caption checked at the end, C.N.P.J., is not passed here. It has to come from the document
  // edit, so the label is associated before AtualizaCaption runs.
  Documento->Kovra()->AtribuiLabelAssociado(Rotulo(Form, *Geral, "", 12, 45));
  Documento->AtualizaCaption();
  Documento->SetText("11.222.333/0001-81");
  auto* Limite = Controle<TKvEditNum>(Form, *Geral, "EdtLimite", 100, 72, 120, 21);
  Limite->Kovra()->AtribuiLabelAssociado(Rotulo(Form, *Geral, "Limite:", 12, 75));
  Limite->AtribuiAsFloat(1234.5L);
  auto* Cadastro = Controle<TKvEditDate>(Form, *Geral, "EdtCadastro", 100, 102, 75, 21);
  Cadastro->Kovra()->AtribuiLabelAssociado(Rotulo(Form, *Geral, "Cadastro:", 12, 105));
  Cadastro->AtribuiValorData(EncodeDate(2026, 12, 17));
  auto* Ativo = Controle<TKvCheckBox>(Form, *Geral, "ChkAtivo", 100, 132, 250, 30);
  Ativo->SetCaption("Cliente ativo para vendas a prazo, boletos e entregas");
  // The caption is too long for one line of a 250 pixel box, so the wrapping is exercised too.
  Ativo->SetWordWrap(true);
  Ativo->SetChecked(true);
  auto* Pessoa = Controle<TKvRadioGroup>(Form, *Geral, "RgPessoa", 380, 12, 220, 70);
  Pessoa->SetCaption("Pessoa");
  Pessoa->SetItems({"Física", "Jurídica", "Estrangeira", "Órgão público"});
  Pessoa->SetColumns(2);
  Pessoa->AtribuiItemIndex(1);
  // The combo and the list below have this group box as parent, so their positions count from its
  // corner: the list ends at 52 + 110 = 162, inside the height of 180.
  auto* Quadro = Controle<TKvGroupBox>(Form, *Geral, "GbVenda", 380, 92, 220, 180);
  Quadro->SetCaption("Venda");
  auto* Tabela = Controle<TKvComboBox>(Form, *Quadro, "CbTabela", 12, 22, 190, 21);
  // The items go in before the index, which refers to them.
  Tabela->Items() = {"Varejo", "Atacado"};
  Tabela->SetItemIndex(0);
  auto* Formas = Controle<TKvListBox>(Form, *Quadro, "LbFormas", 12, 52, 190, 110);
  Formas->Items() = {"Dinheiro", "Boleto", "Cartão", "PIX"};
  Formas->SetItemIndex(1);
  auto* Obs = Controle<TKvMemo>(Form, *Geral, "MmObservacao", 12, 180, 350, 90);
  Obs->SetText("Entregar pela manhã.\r\nLigar antes.");

  auto* Texto = Controle<TKvRichEdit>(Form, *Textos, "ReTexto", 12, 40, 590, 200);
  // The three style buttons are attached before the text and the selection are set, so that
  // AtualizaBotoesEstilo has buttons to update.
  Texto->SetBtnNegrito(Cria<TSpeedButton>(Form, *Textos, "SbNegrito", 12, 10, 25, 25));
  Texto->SetBtnItalico(Cria<TSpeedButton>(Form, *Textos, "SbItalico", 40, 10, 25, 25));
  Texto->SetBtnSublinhado(Cria<TSpeedButton>(Form, *Textos, "SbSublinhado", 68, 10, 25, 25));
  Texto->BtnNegrito()->SetCaption("N");
  Texto->BtnItalico()->SetCaption("I");
  Texto->BtnSublinhado()->SetCaption("S");
  Texto->AtribuiTextoComMarcas("Prezado cliente,\r\nsua nota <<b|está autorizada|b>> e o <<u|boleto|u>> segue <<i|anexo|i>>.");
  Texto->AcrescentaTextoColorido("\r\nVencimento amanhã.", clRed);
  // The selection falls inside the bold words: 16 characters of the first line, 2 for the line
  // break and 9 for "sua nota " put the bold text at 27 to 41, and the selection covers 30 to 33.
  // The coloured text was appended at the end, so it shifts nothing.
  Texto->SetSelStart(30);
  Texto->SetSelLength(4);
  Texto->AtualizaBotoesEstilo();

  Form.FinalizaCarga();
  EXPECT_EQ(Paginas->ActivePageIndex(), 0);
  Form.FocusControl(Nome);

  const std::string Arquivo = std::string(PASTA_SAIDA) + "/ControlesQt.png";
  // A picture left by an earlier run would otherwise satisfy the checks below even if nothing were
  // written.
  std::filesystem::remove(Arquivo);
  ASSERT_TRUE(Renderizador.GravaImagem(Form, Arquivo));
  QImage Imagem(QString::fromStdString(Arquivo));
  ASSERT_FALSE(Imagem.isNull());
  EXPECT_EQ(Imagem.width(), 640);
  EXPECT_EQ(Imagem.height(), 420);
  EXPECT_EQ(Documento->Kovra()->LabelAssociado()->Caption(), "C.N.P.J.");
  // The check box's text is a label of its own, placed on the page beside the box and not within
  // it.
  EXPECT_EQ(Ativo->Rotulo()->Parent(), Geral);
  // Four items in two columns fill downwards, 0 and 1 in the first, 2 and 3 in the second. Item 2
  // therefore starts one column to the right of item 0: (220 - 10) / 2 = 105 pixels.
  EXPECT_EQ(Pessoa->Botao(2)->Left(), Pessoa->Botao(0)->Left() + (220 - 10) / 2);
  EXPECT_TRUE(Texto->BtnNegrito()->Down());

  Paginas->SetActivePageIndex(1);
  Form.FocusControl(Texto);
  const std::string ArquivoTextos = std::string(PASTA_SAIDA) + "/ControlesQtTextos.png";
  ASSERT_TRUE(Renderizador.GravaImagem(Form, ArquivoTextos));
}
