#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/produtos/CadMensagemPadraoRegras.h"
#include "platform/ui/Forms.h"
#include "regras/produtos/ModelosMensagem.h"

namespace {

// The memo's menu of templates, and the kind's rule whenever the kind's
// lookup shows its row and after the toolbar enables the fields.
class TCadMensagemPadrao : public TTelaGenerica {
public:
  TCadMensagemPadrao(TComponent* Dono, const DefinicaoTela& Definicao) : TTelaGenerica(Dono, Definicao) {
    auto* Menu = new TPopupMenu(this);
    Menu->SetName("PMModelos");
    int N = 0;
    for (const TModeloMensagem& Modelo : ModelosMensagem()) {
      auto* Item = new TMenuItem(this);
      Item->SetName("imModelo" + std::to_string(++N));
      Item->SetCaption(Modelo.Caption);
      Item->OnClick = [this, &Modelo](TComponent*) { RegrasMensagemPadrao::AplicaModelo(*this, Modelo); };
      Menu->Items()->Add(Item);
    }
    ControleDoCampo("Descricao")->SetPopupMenu(Menu);
    auto* Tipo = dynamic_cast<TKvDbLookupComboBox*>(ControleDoCampo("FK_TipoMensagem"));
    Tipo->OnAfterDisplayEdits = [this](TComponent*) { RegrasMensagemPadrao::AplicaTipo(*this); };
    const auto Edicao = Barra().OnAfterModoEdicao;
    Barra().OnAfterModoEdicao = [this, Edicao](TComponent* Sender) {
      if (Edicao) Edicao(Sender);
      RegrasMensagemPadrao::AplicaTipo(*this);
    };
  }
};

}  // namespace

extern const DefinicaoTela CadMensagemPadrao{
    .Classe = "TCadMensagemPadrao",
    .Caption = "Mensagem Padrão",
    .Rotina = "AbreCadMensagemPadrao",
    .Modulo = "DMCadMensagemPadrao",
    .Provedor = "dspCadMensagemPadrao",
    .DataSet = "cdsMensagemPadrao",
    .Barra = {.Tabela = "MENSAGEMPADRAO",
              .Generator = "G_MENSAGEMPADRAO",
              .Numeracao = "MENSAGEM PADRÃO",
              .CampoChave = "CodigoMensagem",
              .RotinaImpressao = "AbreSelRelatorioMensagemPadrao",
              .CamposPesquisa = "CodigoMensagem|Código;DescricaoReduzida|Descrição;FK_TipoMensagem|Tipo;"
                                "Descricao|Mensagem;"},
    .Escopo = TEscopoEmpresa::Grupo,
    .Campos = {{.Campo = "CodigoMensagem", .Caption = "Código", .Tipo = TTipoCampo::Numero, .Digitos = 3,
                .MensagemCodigoExiste = "Código já existe"},
               {.Campo = "DescricaoReduzida", .Caption = "Descrição", .Tamanho = 60, .Obrigatorio = true},
               {.Campo = "FK_TipoMensagem", .Caption = "Tipo", .Tipo = TTipoCampo::Lookup, .Obrigatorio = true,
                .Lookup = "TipoMensagem"},
               // Required only while enabled, for kind 3.
               {.Campo = "Referencia", .Caption = "Referência", .Tamanho = 10, .Obrigatorio = true,
                .MensagemCodigoExiste = "Referência já existe"},
               {.Campo = "PermiteEditar", .Caption = "Permite Editar a Mensagem", .Tipo = TTipoCampo::SimNao,
                .MesmaLinha = true},
               {.Campo = "Descricao", .Caption = "Mensagem", .Tipo = TTipoCampo::Memo, .Tamanho = 8192,
                .TamanhoDigitado = 80, .Obrigatorio = true}},
    .Colunas = {{.Campo = "CodigoMensagem", .Titulo = "Código"},
                {.Campo = "DescricaoReduzida", .Titulo = "Descrição"},
                {.Campo = "FK_TipoMensagem", .Titulo = "Tipo"}},
    .Padroes = {{"FK_TipoMensagem", "1"}, {"PermiteEditar", "N"}},
    .Eventos = {{"cdsMensagemPadrao", "AfterOpen", RegrasMensagemPadrao::Ordena},
                {"cdsMensagemPadrao", "AfterScroll", RegrasMensagemPadrao::AplicaTipo},
                {"BtnGrava", "BeforePost", RegrasMensagemPadrao::AplicaTipo}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* {
      extern const DefinicaoTela CadMensagemPadrao;
      return new TCadMensagemPadrao(Dono, CadMensagemPadrao);
    },
};
