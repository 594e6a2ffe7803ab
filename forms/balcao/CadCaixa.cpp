// The company's cash desks with their fiscal device data.
#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibToolBar.h"
#include "forms/comum/DefinicaoTela.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"

namespace {

// Defines the cash desk screen and refuses a SAT activation code that is too short. One check,
// CodigoAtivacaoCurto, serves two events: leaving the edit, where the focus is held, and the save
// button's BeforePost, where the save is stopped. The check shows the message itself, so its
// callers only react to the true it returns.
const char* const MensagemCodigoAtivacaoCurto = "O Código de Ativação do SAT deve possuir mais de 8 digitos.";

// A typed activation code shorter than eight characters; an empty one is none.
bool CodigoAtivacaoCurto(TTelaGenerica& Tela) {
  TKvClientDataSet& D = Tela.DataSet();
  // Outside edit and insert nothing is being typed, so browsing a desk with a short code brings no
  // message.
  if (D.State() != TDataSetState::dsEdit && D.State() != TDataSetState::dsInsert) return false;
  const std::string Codigo = D.FieldByName("CodigoAtivacaoSAT").AsString();
  // Empty passes because the field is optional; "1234567" is refused and "12345678" is accepted.
  if (Codigo.empty() || Codigo.size() >= 8) return false;
  Mensagem(MensagemCodigoAtivacaoCurto, 1);
  return true;
}

// Leaving the activation code's edit keeps the focus on a refused code.
void ConfereCodigoAtivacaoAoSair(TTelaGenerica& Tela) {
  if (CodigoAtivacaoCurto(Tela)) Tela.MantemFoco();
}

void ConfereCodigoAtivacaoAoGravar(TTelaGenerica& Tela) {
  auto* Grava = dynamic_cast<TBtnGrava*>(Tela.Barra().BotaoGrava());
  // A save already stopped by an earlier step is left as it is. Testing that first also spares the
  // user a second message, since CodigoAtivacaoCurto shows one whenever it answers true.
  if (Grava->ProcessoInterrompido() || !CodigoAtivacaoCurto(Tela)) return;
  // The focus moves only if the edit can take it; the save is stopped either way.
  if (TWinControl* C = Tela.ControleDoCampo("CodigoAtivacaoSAT"); C && C->CanFocus()) Tela.FocusControl(C);
  Grava->InterrompeProcesso();
}

}  // namespace

// The events are bound by name: "DBEDCodigoAtivacaoSAT" is the field's name after the prefix DBED,
// so renaming the field means changing its event entry and the ControleDoCampo call above as well.
extern const DefinicaoTela CadCaixa{
    .Classe = "TCadCaixa",
    .Caption = "Caixa",
    .Rotina = "AbreCadCaixa",
    .Argumentos = "",
    .Modulo = "DMCadCaixa",
    .Provedor = "dspCadCaixa",
    .DataSet = "cdsCaixa",
    .Barra = {.Tabela = "CAIXA",
              .Generator = "G_CAIXA",
              .Numeracao = "CAIXAS",
              .CampoChave = "Codigo",
              .SelectPrimeiro = true,
              .CamposPesquisa = "Codigo|Código;Descricao|Descrição;"},
    .Escopo = TEscopoEmpresa::Empresa,
    .Campos = {{.Campo = "Codigo", .Caption = "Código", .Tipo = TTipoCampo::Numero, .Digitos = 6,
                .MensagemCodigoExiste = "Código já existe", .CodigoNaEmpresa = true},
               {.Campo = "Descricao", .Caption = "Descrição", .Tamanho = 20, .Obrigatorio = true},
               {.Campo = "NumeroCaixaSAT", .Caption = "Número do Caixa SAT", .Tipo = TTipoCampo::Numero,
                .Digitos = 6},
               {.Campo = "NumeroSerieSAT", .Caption = "Número de Série SAT", .Tamanho = 12,
                .Picture = "999999999-99", .MesmaLinha = true},
               {.Campo = "CodigoAtivacaoSAT", .Caption = "Código de Ativação SAT", .Tamanho = 32},
               {.Campo = "VersaoLayoutSAT", .Caption = "Versão Layout SAT", .Tamanho = 4, .MesmaLinha = true},
               {.Campo = "AssinaturaAC", .Caption = "Assinatura AC", .Tipo = TTipoCampo::Memo, .Tamanho = 344,
                .TamanhoDigitado = 80}},
    .Colunas = {{.Campo = "Codigo", .Titulo = "Código"}, {.Campo = "Descricao", .Titulo = "Descrição"}},
    .Padroes = {{"NumeroCaixaSAT", "1"}, {"VersaoLayoutSAT", "0.08"}},
    .Eventos = {{"DBEDCodigoAtivacaoSAT", "OnExit", ConfereCodigoAtivacaoAoSair},
                {"BtnGrava", "BeforePost", ConfereCodigoAtivacaoAoGravar}},
};
