/*
 * Extends the generic registration form with a picture panel, a load button and a save button, and
 * defines the registration that uses them. The picture lives in the record's IMAGEM field as
 * encoded image text. Scrolling to a record decodes it into the image control, loading a file
 * encodes a bitmap into the field and redraws, and saving writes what the control shows. The
 * form's existing bar and dataset handlers are kept and run before the added ones.
 */
#include <algorithm>
#include <fstream>

#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/printing/KvImagens.h"
#include "Lib/printing/LibSalvaArquivo.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Field.h"
#include "platform/funcoes/LibFuncoesTexto.h"

namespace {

// The picture of the record beside its fields, loaded from and saved to files.
class TCadImagens : public TTelaGenerica {
public:
  TCadImagens(TComponent* Dono, const DefinicaoTela& Definicao) : TTelaGenerica(Dono, Definicao) {
    // The growth must come before the layout call and the bounds below, since they measure from
    // the bottom of the data panel. With a panel 400 high, the picture box spans 150 to 360 and
    // the buttons 366 to 391, so neither overlaps the other.
    SetClientHeight(ClientHeight() + 260);
    AlinhaControles();  // the data panel takes the new room
    PnImagem = new TPanel(this);
    PnImagem->SetName("PnImagem");
    PnImagem->SetParent(&PanelDados());
    // The width has a floor of 300: a panel 800 wide gives 784, one 310 wide gives 300 and not
    // 294.
    PnImagem->SetBounds(8, PanelDados().ClientHeight() - 250, std::max(PanelDados().ClientWidth() - 16, 300), 210);
    ImImagem = new TImage(this);
    ImImagem->SetName("ImImagem");
    ImImagem->SetParent(PnImagem);
    ImImagem->SetBounds(2, 2, PnImagem->ClientWidth() - 4, PnImagem->ClientHeight() - 4);
    BtnCarregaImagem = Botao("BtnCarregaImagem", "Carrega Imagem", 8);
    BtnCarregaImagem->OnClick = [this](TComponent*) { CarregaImagem(); };
    BtnSalvaImagem = Botao("BtnSalvaImagem", "Salva Imagem", 130);
    BtnSalvaImagem->OnClick = [this](TComponent*) { SalvaImagem(); };
    // The current handler is copied before being replaced; the new one calls the copy first, then
    // enables saving. The edit-mode handler below does the same and disables it.
    const auto Consulta = Barra().OnAfterModoConsulta;
    Barra().OnAfterModoConsulta = [this, Consulta](TComponent* Sender) {
      if (Consulta) Consulta(Sender);
      BtnSalvaImagem->SetEnabled(true);
    };
    const auto Edicao = Barra().OnAfterModoEdicao;
    Barra().OnAfterModoEdicao = [this, Edicao](TComponent* Sender) {
      if (Edicao) Edicao(Sender);
      BtnSalvaImagem->SetEnabled(false);
    };
    // Moving to another record redraws the picture through this hook, after the handler already
    // there has run.
    const auto Rolagem = DataSet().AfterScroll;
    DataSet().AfterScroll = [this, Rolagem](TClientDataSet& D) {
      if (Rolagem) Rolagem(D);
      MostraImagem();
    };
  }

  TPanel* PnImagem;
  TImage* ImImagem;
  TButton* BtnCarregaImagem;
  TButton* BtnSalvaImagem;

private:
  TButton* Botao(const char* Nome, const char* Caption, int Left) {
    auto* B = new TButton(this);
    B->SetName(Nome);
    B->SetParent(&PanelDados());
    B->SetBounds(Left, PanelDados().ClientHeight() - 34, 110, 25);
    B->SetCaption(Caption);
    return B;
  }

  // The picture's size, or the box's less 4 when that is larger.
  void MostraImagem() {
    // A closed dataset, a missing field and a null value all lead to no bitmap, and an empty one
    // is then assigned, so the previous record's picture does not stay on screen.
    const TField* Campo = DataSet().Active() ? DataSet().FindField("IMAGEM") : nullptr;
    std::unique_ptr<TBitmap> Lida = Campo && !Campo->IsNull() ? BitmapDeImagem(Campo->AsString()) : nullptr;
    *ImImagem->Picture() = Lida ? std::move(*Lida) : TBitmap();
    ImImagem->SetBounds(2, 2, std::max(ImImagem->Picture()->Width(), PnImagem->ClientWidth() - 4),
                        std::max(ImImagem->Picture()->Height(), PnImagem->ClientHeight() - 4));
  }

  void CarregaImagem() {
    TKvClientDataSet& D = DataSet();
    // The button does nothing outside insert and edit, because the field can only be written in
    // those states.
    if (D.State() != TDataSetState::dsInsert && D.State() != TDataSetState::dsEdit) return;
    TOpenDialog Dialogo(this);
    Dialogo.Title = "Carrega Imagem";
    Dialogo.Filter =
        "Imagens (*.jpg;*.jpeg;*.bmp)|*.jpg;*.jpeg;*.bmp|JPEG (*.jpg)|*.jpg;*jpeg|Bitmap (*.bmp)|*.bmp";
    if (!Dialogo.Execute()) return;
    const std::unique_ptr<TBitmap> Bitmap = CarregaBitmapArquivo(Dialogo.FileName);
    TField& Campo = D.FieldByName("IMAGEM");
    // Whatever format was chosen, the field receives BMP data. A file that yields no bitmap
    // empties the field, whereas cancelling the dialog returned earlier and left it alone.
    if (Bitmap)
      Campo.SetAsString(ArquivoBmp(*Bitmap));
    else
      Campo.Clear();
    // Setting a field does not scroll the dataset, so the redraw has to be asked for here.
    MostraImagem();
  }

  void SalvaImagem() {
    const std::string Descricao = DataSet().FieldByName("DESCRICAO").AsString();
    // The description supplies the suggested file name, cleaned before the extension is added;
    // without a description no name is suggested.
    TLibSalvaArquivo Dialogo(this, "Salva Imagem", "Bitmaps (*.bmp)|*.bmp", 1, "bmp",
                             Descricao.empty() ? "" : LimpaNomeArquivo(Descricao) + ".bmp");
    std::string Arquivo;
    if (!SalvaArquivoSobrepondo(Dialogo, Arquivo)) return;
    // Binary mode keeps the bytes as they are, with no line-end translation. The stream is a
    // temporary, so the file is closed at the end of this statement.
    std::ofstream(Arquivo, std::ios::binary) << ArquivoBmp(*ImImagem->Picture());
  }
};

}  // namespace

// A const object at namespace scope is private to its file by default; extern makes it visible to
// others. IMAGEM is absent from the field list because the class built by Fabrica handles it.
extern const DefinicaoTela CadImagens{
    .Classe = "TCadImagens",
    .Caption = "Imagens",
    .Rotina = "AbreCadImagens",
    .Modulo = "DMLib",
    .Provedor = "dspCadImagens",
    .DataSet = "cdsImagens",
    .Barra = {.Tabela = "IMAGENS",
              .Generator = "G_IMAGENS",
              .Numeracao = "IMAGENS",
              .CampoChave = "Codigo",
              .CamposPesquisa = "Codigo|Código;Descricao|Descrição;"},
    .Campos = {{.Campo = "Codigo", .Caption = "Código", .Tipo = TTipoCampo::Numero, .Obrigatorio = true,
                .Digitos = 4, .MensagemCodigoExiste = "Código já existe"},
               {.Campo = "Descricao", .Caption = "Descrição", .Tamanho = 50, .Obrigatorio = true}},
    .Colunas = {{.Campo = "Codigo", .Titulo = "Código"}, {.Campo = "Descricao", .Titulo = "Descrição"}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* {
      // Names the same object that is being defined, so the form is built from this definition.
      extern const DefinicaoTela CadImagens;
      return new TCadImagens(Dono, CadImagens);
    },
};
