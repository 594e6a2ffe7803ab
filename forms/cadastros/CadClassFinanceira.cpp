// The chart of financial classifications of the company scope: codes in
// groups of digits by the company's picture, each new code completed with
// the next free number of its level; the group accounts (the database keeps
// which they are) offered as a tree to start a code under. The key of a new
// row comes from the table's generator.
#include "Lib/controls/CLibToolBar.h"
#include "forms/cadastros/CadClassFinanceiraRegras.h"
#include "forms/comum/TelaGenerica.h"
#include "Lib/controls/CLibCustomDbEditChar.h"
#include "platform/ui/Controles.h"

namespace {

// Holds the wiring alone: which control and which toolbar event leads to which rule. The decisions
// are in RegrasClassFinanceira, which finds the controls again through the form it is given.
class TCadClassFinanceira : public TTelaGenerica {
public:
  TCadClassFinanceira(TComponent* Dono, const DefinicaoTela& Definicao) : TTelaGenerica(Dono, Definicao) {
    TWinControl* Codigo = ControleDoCampo("CodigoClassificacao");
    // The picture is read once for each form created, so a changed setting reaches the next form
    // opened and not one already on screen. An edit of another class would just be left without
    // picture here, while EditCodigo in the rules casts to a reference and would throw.
    if (auto* Edit = dynamic_cast<TKvDbEditChar*>(Codigo)) Edit->AtribuiPicture(RegrasClassFinanceira::MascaraCodigo());
    // The old handler is copied into Anterior before being replaced and runs ahead of the check.
    Codigo->OnExit = [this, Anterior = Codigo->OnExit](TComponent* Sender) {
      if (Anterior) Anterior(Sender);
      RegrasClassFinanceira::ConfereCodigo(*this);
    };
    // The button starts disabled because no change of mode has been announced yet; from here on
    // the two toolbar events below switch it.
    RegrasClassFinanceira::HabilitaLista(*this, false);
    Barra().OnAfterModoEdicao = [this, Anterior = Barra().OnAfterModoEdicao](TComponent* Sender) {
      if (Anterior) Anterior(Sender);
      RegrasClassFinanceira::HabilitaLista(*this, true);
    };
    Barra().OnAfterModoConsulta = [this, Anterior = Barra().OnAfterModoConsulta](TComponent* Sender) {
      if (Anterior) Anterior(Sender);
      RegrasClassFinanceira::HabilitaLista(*this, false);
    };
  }
};

}  // namespace

// The levels dialog has three ways in: the button, Ctrl+Down and Alt+Down. Each key event carries
// one .Shift value, so the two combinations need an entry each. Both go through TeclaNoCodigo,
// which clicks the button, so the keys obey its enabled state without a test of their own. The
// component name in those entries contains the field name, so a renamed code field has to be
// changed there as well.
extern const DefinicaoTela CadClassFinanceira{
    .Classe = "TCadClassFinanceira",
    .Caption = "Classificação Financeira",
    .Rotina = "AbreCadClassFinanceira",
    .Modulo = "DMCadClassFinanceira",
    .Provedor = "dspCadClassFinanceira",
    .DataSet = "cdsClassFinanceira",
    .Barra = {.Tabela = "CLASSFINANCEIRA",
              .Generator = "G_CLASSFINANCEIRA",
              .CampoChave = "CodigoClassificacao",
              .SelectPrimeiro = true,
              .RotinaImpressao = "AbreSelRelatorioClassFinanceira",
              .CamposPesquisa = "CODIGOCLASSIFICACAO|Código;DESCRICAO|Descrição;RECEITADESPESA|Receita/Despesa;"},
    .Escopo = TEscopoEmpresa::Grupo,
    .Campos = {{.Campo = "CodigoClassificacao", .Caption = "Código", .Tamanho = 9,
                .MensagemCodigoExiste = "Código já existe", .CodigoAlfanumerico = true},
               {.Campo = "Descricao", .Caption = "Descrição", .Tamanho = 50, .Obrigatorio = true},
               {.Campo = "ReceitaDespesa", .Caption = "Receita/Despesa", .Tipo = TTipoCampo::Lista,
                .Tamanho = 1, .Maiusculas = true, .Obrigatorio = true, .ItensFixos = {"D - Despesa", "R - Receita"}},
               {.Campo = "Ativo", .Caption = "Ativo", .Tipo = TTipoCampo::SimNao, .MesmaLinha = true},
               {.Campo = "CustoIndiretoProducao", .Caption = "Custo Indireto para Produção",
                .Tipo = TTipoCampo::SimNao}},
    .Colunas = {{.Campo = "CodigoClassificacao", .Titulo = "Codigo", .Largura = 10},
                {.Campo = "Descricao", .Titulo = "Descrição", .Largura = 40},
                {.Campo = "ReceitaDespesa", .Titulo = "Tipo", .Largura = 4},
                {.Campo = "Ativo", .Titulo = "Ativo", .Largura = 4}},
    .Padroes = {{"Ativo", "S"}, {"CustoIndiretoProducao", "S"}},
    .Botoes = {{"BtnListaNiveis", "Níveis"}},
    .Eventos = {{"BtnListaNiveis", "OnClick", RegrasClassFinanceira::EscolheNivel},
                {.Componente = "DBEDCodigoClassificacao", .Evento = "OnKeyDown",
                 .Executa = RegrasClassFinanceira::TeclaNoCodigo, .Tecla = Teclas::VK_DOWN, .Shift = ssCtrl},
                {.Componente = "DBEDCodigoClassificacao", .Evento = "OnKeyDown",
                 .Executa = RegrasClassFinanceira::TeclaNoCodigo, .Tecla = Teclas::VK_DOWN, .Shift = ssAlt}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* {
      // Declared again inside the lambda to name the object being initialised around it, which the
      // constructor needs as its definition.
      extern const DefinicaoTela CadClassFinanceira;
      return new TCadClassFinanceira(Dono, CadClassFinanceira);
    },
};
