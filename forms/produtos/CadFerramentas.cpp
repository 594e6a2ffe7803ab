/*
 * Defines the tools' screen and adds a tab of user-defined fields whose values live in a dataset
 * nested in the tool's row. The definition's factory creates TCadFerramentas, which is why the
 * save event can cast the generic screen to it and store the values before the post. The
 * constructor hooks opening, scrolling, showing and the start of editing, so the fields follow the
 * current tool.
 */
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/KvModelagemDinamica.h"
#include "forms/comum/DefinicaoTela.h"
#include "forms/comum/TelaGenerica.h"

namespace {

// The tools' screen with their characteristics: the user-defined fields of
// tools, their values in the tool's packet.
class TCadFerramentas : public TTelaGenerica {
public:
  explicit TCadFerramentas(TComponent* Dono);

  TKvModelagemDinamica* KvMDFerramentas = nullptr;
  // Has no provider of its own here: it is attached to the QMD_Ferramentas field of the main
  // dataset.
  TKvClientDataSet cdsMD_Ferramentas;
};

constexpr int FinalidadeFerramentas = 3;

}  // namespace

// The tools of the company or its group.
extern const DefinicaoTela CadFerramentas{
    .Classe = "TCadFerramentas",
    .Caption = "Cadastro de Ferramentas",
    .Rotina = "AbreCadFerramentas",
    .Modulo = "DMCadFerramentas",
    .Provedor = "dspFerramentas",
    .DataSet = "cdsFerramentas",
    .Barra = {.Tabela = "FERRAMENTAS",
              .Generator = "G_FERRAMENTAS",
              .Numeracao = "FERRAMENTAS",
              .CampoChave = "Codigo",
              .CamposPesquisa = "Codigo|Código;CodigoInterno|Código Interno;Descricao|Descrição;"
                                "Localizacao|Localização;Observacao|Observação;"},
    .Escopo = TEscopoEmpresa::Grupo,
    .Campos = {{.Campo = "Codigo", .Caption = "Código", .Tipo = TTipoCampo::Numero, .Digitos = 6,
                .MensagemCodigoExiste = "Código já existe"},
               {.Campo = "Descricao", .Caption = "Descrição", .Tamanho = 60},
               {.Campo = "CodigoInterno", .Caption = "Código Interno", .Tamanho = 20},
               {.Campo = "Localizacao", .Caption = "Localização", .Tamanho = 20, .MesmaLinha = true}},
    .Paginas = {{.Nome = "TabObservacao",
                 .Caption = "Observações",
                 .Campos = {{.Campo = "Observacao", .Tipo = TTipoCampo::Memo, .Tamanho = 8192}}},
                {.Nome = "TabCaracteristicas", .Caption = "Caracteristicas"}},
    .Eventos = {{"BtnGrava", "BeforePost",
                 [](TTelaGenerica& Tela) { static_cast<TCadFerramentas&>(Tela).KvMDFerramentas->GravaValores(); }}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TCadFerramentas(Dono); },
};

TCadFerramentas::TCadFerramentas(TComponent* Dono) : TTelaGenerica(Dono, CadFerramentas) {
  // Each handler already set by the base screen is kept and called first; replacing it without
  // that call would lose the generic behaviour.
  auto Abertura = DataSet().AfterOpen;
  DataSet().AfterOpen = [this, Abertura](TClientDataSet& D) {
    if (Abertura) Abertura(D);
    // Attached at each opening, since the nested field can be reached only once the main dataset
    // is open.
    cdsMD_Ferramentas.SetDataSetField(&D.FieldByName("QMD_Ferramentas"));
  };
  auto Rolagem = DataSet().AfterScroll;
  DataSet().AfterScroll = [this, Rolagem](TClientDataSet& D) {
    if (Rolagem) Rolagem(D);
    // The pointer is filled further down in this constructor, so the dataset must not open or
    // scroll before that.
    KvMDFerramentas->CarregaValores();
  };
  KvMDFerramentas = new TKvModelagemDinamica(this);
  KvMDFerramentas->SetName("KvMDFerramentas");
  KvMDFerramentas->SetFinalidade(FinalidadeFerramentas);
  KvMDFerramentas->SetParentCampos(dynamic_cast<TWinControl*>(FindComponent("TabCaracteristicas")));
  KvMDFerramentas->SetDataSetMD(&cdsMD_Ferramentas);
  Barra().SetModelagemDinamica(KvMDFerramentas);
  auto Mostra = OnShow;
  OnShow = [this, Mostra](TComponent* Sender) {
    if (Mostra) Mostra(Sender);
    // The fields are created first, because the tab is shown only if there are some. Values are
    // loaded again afterwards, as a scroll before this moment had no controls to fill.
    KvMDFerramentas->CriaCampos(0);
    if (auto* Pagina = dynamic_cast<TTabSheet*>(FindComponent("TabCaracteristicas")))
      Pagina->SetTabVisible(KvMDFerramentas->TemCampos());
    KvMDFerramentas->CarregaValores();
  };
  auto Edicao = Barra().OnAfterModoEdicao;
  Barra().OnAfterModoEdicao = [this, Edicao](TComponent* Sender) {
    if (Edicao) Edicao(Sender);
    KvMDFerramentas->CarregaValores();
  };
}
