/*
 * Builds a modal dialog that filters a list of entities of one of four kinds, then prints or
 * exports it. The kind, kept in FTipo, picks a row of Tipos for the captions and lookups, decides
 * which role boxes start checked or locked, and later chooses the parameter that receives the
 * group key. The constructor creates the controls in screen order; ValidaSelecao, Linhas and
 * Titulo then override the base form's hooks to check the roles, turn the controls into
 * "name=value" lines and name the report. AbreSelConsultaEntidades runs the sequence: build, apply
 * rights, show.
 */
#include "forms/cadastros/SelConsultaEntidades.h"

#include <memory>

#include "Lib/controls/LibFuncoesSeguranca.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/comum/Lookups.h"
#include "forms/faturamento/SelecaoRelatorio.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Disposicao.h"

KV_DEFINE_CLASSE(TSelConsultaEntidades, TSelRelatorioNotas, )

namespace {

// By kind: the caption's word, the title's, the entity lookup and the range's captions.
struct TTipoConsulta {
  // Starts with a space because the constructor appends it directly to "Seleção de Impressão de".
  const char* Caption;
  const char* Titulo;
  // Feeds both ends of the range, so the initial and final codes come from the same list.
  const char* Lookup;
  const char* Inicial;
  const char* Final;
};
// Indexed by FTipo, so the order of the rows must match the cases of the constructor's switch.
// Kind 2, for example, gives the form caption "Seleção de Impressão de Transportadoras:" and the
// title "Relação de Transportadoras".
const TTipoConsulta Tipos[] = {
    {" Clientes:", "Clientes", "Clientes", "Cliente Inicial:", "Cliente Final:"},
    {" Fornecedores/Despesas:", "Fornecedores", "FornecedoresDespesas", "Entidade Inicial:", "Entidade Final:"},
    {" Transportadoras:", "Transportadoras", "Transportadoras", "Transportadora Inicial:", "Transportadora Final:"},
    {" Entidades:", "Entidades", "Entidades", "Entidade Inicial:", "Entidade Final:"},
};

// The form owns the box. It goes on the layout's current row with no label, and its checked state
// is left to the switch in the constructor.
TKvCheckBox* Papel(TForm& Form, TDisposicao& Disposicao, const char* Nome, const char* Caption) {
  auto* C = new TKvCheckBox(&Form);
  C->SetName(Nome);
  C->SetCaption(Caption);
  Disposicao.Campo("", *C, 120);
  return C;
}

// Gives a quoted flag: Flag("FlagCliente", true) is FlagCliente='S', and false gives
// FlagCliente='N'.
std::string Flag(const char* Nome, bool Marcada) { return std::string(Nome) + (Marcada ? "='S'" : "='N'"); }

}  // namespace

// A kind outside 0 to 3 becomes 3, all entities, so indexing Tipos with FTipo stays in bounds here
// and in Titulo.
TSelConsultaEntidades::TSelConsultaEntidades(TComponent* AOwner, int Tipo, bool Exporta)
    : TSelRelatorioNotas(AOwner), FTipo(Tipo >= 0 && Tipo <= 3 ? Tipo : 3) {
  const TTipoConsulta& T = Tipos[FTipo];
  SetName("SelConsultaEntidades");
  SetCaption(Exporta ? "Seleção de Entidades para Exportação" : std::string("Seleção de Impressão de") + T.Caption);
  Exportacao = Exporta;
  if (Exporta) BtnImprime->SetCaption("&Exporta");
  TDisposicao Disposicao(*this, 150, 16);

  Disposicao.Linha();
  CkCliente = Papel(*this, Disposicao, "CkCliente", "Cliente");
  CkFornecedor = Papel(*this, Disposicao, "CkFornecedor", "Fornecedor");
  CkTransportadora = Papel(*this, Disposicao, "CkTransportadora", "Transportadora");
  CkDespesa = Papel(*this, Disposicao, "CkDespesa", "Despesas");
  // The role boxes are limited by kind, since Linhas sends their state whatever the kind is.
  switch (FTipo) {
    // Customers only: the four boxes are locked, so the user can neither add a role nor clear this
    // one.
    case 0:
      CkCliente->SetChecked(true);
      for (TKvCheckBox* C : {CkCliente, CkFornecedor, CkTransportadora, CkDespesa}) C->SetEnabled(false);
      break;
    // Suppliers start checked and expenses unchecked; both stay open to the user, so this kind can
    // reach ValidaSelecao with no role checked.
    case 1:
      CkFornecedor->SetChecked(true);
      CkDespesa->SetChecked(false);
      CkCliente->SetEnabled(false);
      CkTransportadora->SetEnabled(false);
      break;
    // Only the carrier box is locked; the other three roles can still be added to it.
    case 2:
      CkTransportadora->SetChecked(true);
      CkTransportadora->SetEnabled(false);
      break;
    default:
      for (TKvCheckBox* C : {CkCliente, CkFornecedor, CkTransportadora, CkDespesa}) C->SetChecked(true);
  }
  Disposicao.Linha();
  RGPessoa = new TKvRadioGroup(this);
  RGPessoa->SetName("RGPessoa");
  RGPessoa->SetCaption("Pessoa");
  RGPessoa->SetColumns(3);
  RGPessoa->SetItems({"Física", "Jurídica", "Ambos"});
  // Index 2 is "Ambos", which Linhas turns into 'S' for both person flags.
  RGPessoa->AtribuiItemIndex(2);
  Disposicao.Campo("", *RGPessoa, 300);

  DBLCInicial = CaixaComDescricao(*this, Disposicao, "DBLCInicial", T.Inicial, T.Lookup, 100, "TODOS CLIENTES");
  DBLCFinal = CaixaComDescricao(*this, Disposicao, "DBLCFinal", T.Final, T.Lookup, 100, "TODOS CLIENTES");
  // The opening positions must be set before ReabreSeAbreTabela runs at the end of the
  // constructor: the initial box starts at the first record and the final box at the last.
  DBLCInicial->AbreTabelaEofBof = atBof;
  DBLCFinal->AbreTabelaEofBof = atEof;
  DBLCInicial->Kovra()->SetObrigatorio(true);
  DBLCFinal->Kovra()->SetObrigatorio(true);
  DBLCSituacao =
      CaixaComDescricao(*this, Disposicao, "DBLCSituacao", "Situação", "SituacaoEntidades", 100, "TODAS SITUAÇÕES ");
  DBLCVendedor =
      CaixaComDescricao(*this, Disposicao, "DBLCVendedor", "Vendedor", "Vendedores", 100, "TODOS VENDEDORES");
  DBLCBloqueio =
      CaixaComDescricao(*this, Disposicao, "DBLCBloqueio", "Bloqueado", "TipoBloqueioEntidades", 100, "TODOS");
  DBLCConceito =
      CaixaComDescricao(*this, Disposicao, "DBLCConceito", "Conceito", "TipoConceitoEntidades", 100, "TODOS CONCEITOS");
  DBLCRegiao = CaixaComDescricao(*this, Disposicao, "DBLCRegiao", "Região", "Regiao", 100, "TODAS REGIÕES");
  DBLCEstado = CaixaComDescricao(*this, Disposicao, "DBLCEstado", "U.F", "Estados", 100, "TODOS ESTADOS");
  // Customers have their own group table. Linhas repeats this FTipo test to send the key under the
  // matching parameter, so the two tests must change together.
  DBLCGrupo = CaixaComDescricao(*this, Disposicao, "DBLCGrupo", "Grupo",
                                FTipo == 0 ? "GrupoClientes" : "GrupoFornecedores", 100, "Todos os Grupos");
  DBLCPais = CaixaComDescricao(*this, Disposicao, "DBLCPais", "País", "Paises", 100, "Todos os Paises");
  DBLCCidade = CaixaCidadeCorreio(*this, Disposicao);
  DBLCFormaConhecimento = CaixaComDescricao(*this, Disposicao, "DBLCFormaConhecimento", "Forma de Conhecimento",
                                            "FormaConhecimento", 100, "");
  Disposicao.Linha();
  EdCepInicial = new TKvEditChar(this);
  EdCepInicial->SetName("EdCepInicial");
  Disposicao.Campo("Cep Inicial", *EdCepInicial, 90)->SetName("LbCepInicial");
  EdCepFinal = new TKvEditChar(this);
  EdCepFinal->SetName("EdCepFinal");
  Disposicao.Campo("Cep Final", *EdCepFinal, 90)->SetName("LbCepFinal");
  // Here "99999-999" is the input picture; below, the same text is a value, the top of the range.
  // With 00000-000 as the start, the untouched pair spans the full range of codes.
  for (TKvEditChar* Cep : {EdCepInicial, EdCepFinal}) Cep->AtribuiPicture("99999-999");
  EdCepInicial->SetText("00000-000");
  EdCepFinal->SetText("99999-999");
  Disposicao.Linha();
  EdCadInicial = EditData(*this, Disposicao, "EdCadInicial", "Cad.Inicial");
  EdCadFinal = EditData(*this, Disposicao, "EdCadFinal", "Cad.Final");
  DBLCConfiguracao = CaixaConfiguracao(*this, Disposicao, 32);
  Termina(Disposicao);
  // Reopened last, once the whole form is laid out, so that the required range is already filled
  // when the dialog appears.
  DBLCInicial->ReabreSeAbreTabela();
  DBLCFinal->ReabreSeAbreTabela();
}

// At least one role must be checked. Kinds 0 and 2 start with a checked and locked box, so the
// message concerns kinds 1 and 3.
bool TSelConsultaEntidades::ValidaSelecao() {
  if (CkCliente->Checked() || CkFornecedor->Checked() || CkTransportadora->Checked() || CkDespesa->Checked())
    return true;
  Mensagem("Deve ser selecionado pelo menos um Atributo.", 2);
  // Focus needs an enabled box: kind 1 has CkCliente disabled and goes to CkFornecedor, kind 3
  // goes to CkCliente.
  FocusControl(CkCliente->Enabled() ? CkCliente : CkFornecedor);
  return false;
}

std::vector<std::string> TSelConsultaEntidades::Linhas() {
  const TKvAmbiente& A = KvAmbiente();
  // The flags test for the opposite choice: 0 (Física) gives PessoaJuridica='N' and
  // PessoaFisica='S', 1 (Jurídica) the reverse, and 2 (Ambos) 'S' for both.
  const int Pessoa = RGPessoa->ItemIndex();
  const bool Clientes = FTipo == 0;
  // Keys and codes go out as bare numbers, flags and postal codes in single quotes. Both group
  // parameters are sent each time, the one that does not apply as 0: for suppliers with group key
  // 7, iFK_GrupoClientes=0 and iFK_GrupoFornecedores=7.
  return {"FK_Empresas=" + std::to_string(A.PkEmpresa()),
          "FK_GrupoEmpresas=" + std::to_string(A.PkGrupoEmpresas),
          "CodigoInicial=" + std::to_string(CodigoDigitado(*DBLCInicial)),
          "CodigoFinal=" + std::to_string(CodigoDigitado(*DBLCFinal)),
          Flag("FlagCliente", CkCliente->Checked()),
          Flag("FlagFornecedor", CkFornecedor->Checked()),
          Flag("FlagTransportadora", CkTransportadora->Checked()),
          Flag("FlagDespesa", CkDespesa->Checked()),
          Flag("PessoaJuridica", Pessoa != 0),
          Flag("PessoaFisica", Pessoa != 1),
          LinhaChave("iFK_Paises", *DBLCPais),
          LinhaChave("iFK_Situacao", *DBLCSituacao),
          LinhaChave("iFK_Bloqueio", *DBLCBloqueio),
          LinhaChave("iFK_Conceito", *DBLCConceito),
          LinhaChave("iFK_Estado", *DBLCEstado),
          LinhaChave("iFK_Regiao", *DBLCRegiao),
          "iCodigoMunicipio=" + std::to_string(CodigoMunicipio(*DBLCCidade)),
          LinhaChave("iFK_Vendedor", *DBLCVendedor),
          LinhaChave("iFK_FormaConhecimento", *DBLCFormaConhecimento),
          "CepInicial='" + EdCepInicial->Text() + "'",
          "CepFinal='" + EdCepFinal->Text() + "'",
          LinhaData("dCadInicial", *EdCadInicial),
          LinhaData("dCadFinal", *EdCadFinal),
          "iFK_GrupoClientes=" + std::to_string(Clientes ? ChaveDaCaixa(*DBLCGrupo) : 0),
          "iFK_GrupoFornecedores=" + std::to_string(Clientes ? 0 : ChaveDaCaixa(*DBLCGrupo))};
}

// The component names are fixed, so a second call on the same form would repeat "DBLCCidade" and
// "LbCidade".
TKvDbLookupComboBox* CaixaCidadeCorreio(TForm& Form, TDisposicao& Disposicao) {
  auto* Caixa = new TKvDbLookupComboBox(&Form);
  Caixa->SetName("DBLCCidade");
  Disposicao.Linha().Campo("Cidade", *Caixa, 200)->SetName("LbCidade");
  ConfiguraLookup(*Caixa, ProcuraLookup("CidadesCorreio"));
  DescricaoLookup(Form, Disposicao, *Caixa, "Todos as Cidades");
  return Caixa;
}

int CodigoMunicipio(TKvDbLookupComboBox& Caixa) {
  // Text that matches no city counts as no choice. The validation comes before the field is read,
  // because the code is taken from the lookup's current row.
  if (Utf8::Apara(Caixa.LeText()).empty() || !Caixa.ValidaConteudo()) return 0;
  return Caixa.Dados().FieldByName("CODIGOIBGE").AsInteger();
}

std::string TSelConsultaEntidades::Titulo() { return std::string("Relação de ") + Tipos[FTipo].Titulo; }

// Rights are applied between building and showing, when the controls exist but the user has not
// seen them. The form is destroyed on return, also when an exception leaves the function.
void AbreSelConsultaEntidades(TComponent* Dono, int Tipo, bool Exporta) {
  std::unique_ptr<TSelConsultaEntidades> Form(new TSelConsultaEntidades(Dono, Tipo, Exporta));
  Form->AplicaDireitos();
  ExibeModal(*Form);
}
