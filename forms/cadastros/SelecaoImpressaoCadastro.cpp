/*
 * Serves many print selections with one form class driven by constant definitions. An opener
 * passes a definition to the constructor, which lays out the range, the optional boxes and filter,
 * the layout choice and the buttons from it. The print button calls ImprimeSelecao, which
 * validates the input, builds the parameter lines and the title, and hands them to the callable
 * Imprime. The boxes in Opcoes follow the order of the definition's Opcoes, and printing pairs
 * them by index.
 */
#include "forms/cadastros/SelecaoImpressaoCadastro.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/printing/DMGeradorRelatorios.h"
#include "forms/comum/Lookups.h"
#include "forms/faturamento/SelecaoRelatorio.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/ui/Disposicao.h"

// Filled by position in the constants below, so a field inserted in the middle would shift the
// values after it; a new one belongs at the end with a default. A constant that needs a late field
// has to spell out the defaults before it, as SelRelatorioBancos does to reach SemEsc.
struct DefinicaoSelecaoImpressao {
  // Name of the class descriptor FClasse, which the constructor derives from TForm's, giving each
  // definition its own class name although they share one C++ class.
  const char* Classe;
  const char* Nome;      // the form's component name, the rights' internal name
  const char* Caption;
  const char* Lookup;    // of the initial and final records
  const char* CaptionInicial;
  const char* CaptionFinal;
  // Source of the layout box, which is required in every definition: its PK selects what gets
  // printed.
  const char* LookupConfiguracao;
  const char* Titulo;    // before the codes
  // The range is required; otherwise an empty end is every record ("TODOS"),
  // from code 0 or up to code 9999.
  bool Obrigatorio;
  // The company's and group's keys lead the parameters.
  bool ComEmpresa = false;
  // Check boxes shown checked, not passed to the report.
  std::vector<const char*> Marcas;
  // Shown by an empty end of the range.
  const char* Vazio = "";
  // A lookup under the range, its key passed as the parameter (0 when
  // empty, shown as the empty text): component, caption, lookup, parameter, empty text.
  const char* NomeFiltro = nullptr;
  const char* CaptionFiltro = nullptr;
  // Non-null turns the filter on. The constructor and ImprimeSelecao then use the other filter
  // fields without testing them, so a definition sets all five or none.
  const char* LookupFiltro = nullptr;
  const char* ParametroFiltro = nullptr;
  const char* FiltroVazio = nullptr;
  // Check boxes shown checked, each passed as Parametro='S' or 'N': caption and parameter.
  std::vector<std::pair<const char*, const char*>> Opcoes;
  // Between the two codes of the title.
  const char* Conector = " ate:";
  // The codes as typed: in the title, and quoted in the parameters.
  bool CodigosTexto = false;
  // Esc does not cancel.
  bool SemEsc = false;
  // The caption in export mode ("&Exporta" on the print button).
  const char* CaptionExportacao = nullptr;
};

namespace {

// Ends at Obrigatorio, so ComEmpresa stays false and the report gets only the two codes; the
// company groups' definition below does the same.
const DefinicaoSelecaoImpressao ImpressaoEmpresas{
    "TImpressaoEmpresas", "ImpressaoEmpresas", "Impressão Empresas", "Empresas", "Empresa Inicial",
    "Empresa Final", "LayoutsEmpresas", "Listagem de Empresas - Codigos de:", true};

// The range is optional: left blank, it goes out as CodigoInicial=0 and CodigoFinal=9999.
const DefinicaoSelecaoImpressao SelRelatorioGrupoEmpresas{
    "TSelRelatorioGrupoEmpresas", "SelRelatorioGrupoEmpresas", "Seleção para Impressão das Tabelas Grupos Empresas",
    "GrupoEmpresas", "Grupo Inicial", "Grupo Final", "LayoutsRelatorio",
    "Listagem de Grupos de Empresas - Codigos de:", false};

// The final pair of true values means a required range, opened at the first and last records, and
// the company and group keys ahead of the codes.
const DefinicaoSelecaoImpressao SelRelatorioGrupoEntidades{
    "TSelRelatorioGrupoEntidades", "SelRelatorioGrupoEntidades", "Seleção para Grupo Entidades", "GrupoEntidades",
    "Inicial", "Final", "LayoutsGrupoEntidades", "Relação de Grupos de Entidades - Codigos de:", true, true};

// Optional range with company keys. Left blank, the title reads "Relação de Regiões - Codigos
// de:000000 ate:009999".
const DefinicaoSelecaoImpressao SelRelatorioRegiao{
    "TSelRelatorioRegiao", "SelRelatorioRegiao", "Seleção para Relatório Tabela Região", "Regiao", "Inicial", "Final",
    "LayoutsRegiao", "Relação de Regiões - Codigos de:", false, true};

// The list in braces fills Marcas, so these seven boxes are display only; a box whose state must
// reach the report belongs in Opcoes instead.
const DefinicaoSelecaoImpressao SelRelatorioOperacaoNota{
    "TSelRelatorioOperacaoNota", "SelRelatorioOperacaoNota", "Seleção para Impressão das Operações de Notas",
    "OperacoesNota", "Operação Inicial", "Operação Final", "LayoutsOperacaoNota",
    "Relação de Operação de Nota - Codigos de:", false, true,
    {"Entradas", "Saidas", "Inventário", "Produto", "Serviço", "Outros", "Conjugada"}};

// The empty braces skip Marcas to reach Vazio. A non-empty Vazio also narrows the range boxes and
// adds a description beside them.
const DefinicaoSelecaoImpressao SelConsultaReferencia{
    "TSelConsultaReferencia", "SelConsultaReferencia", "Seleção Consulta Referencia Comercial", "ReferenciaComercial",
    "Referência Inicial", "Referência Final", "LayoutsReferenciaComercial",
    "Relação de Referência Comercial - Codigos de:", true, true, {}, "TODOS"};

// The one definition with a filter and with Opcoes. Those are sent last to first, so with both
// checked the parameters end with PessoaJuridica='S' and then PessoaFisica='S'.
const DefinicaoSelecaoImpressao SelConsultaVendedores{
    "TSelConsultaVendedores", "SelConsultaVendedores", "Seleção Consulta Vendedores", "Vendedores", "Vendedor Inicial",
    "Vendedor Final", "LayoutsVendedores", "Relação de Vendedores - Codigos de:", true, true, {}, "",
    "DBLCTipoComissao", "Pagamento Comissão", "TipoComissao", "FK_TipoCOmissao", "TODOS OS TIPOS",
    {{"Pessoa Física", "PessoaFisica"}, {"Pessoa Jurídica", "PessoaJuridica"}}};

// Optional range; its two boxes are Marcas and add nothing to the parameters.
const DefinicaoSelecaoImpressao SelRelatorioCondicaoPagamento{
    "TSelRelatorioCondicaoPagamento", "SelRelatorioCondicaoPagamento",
    "Seleção para Impressão Tabela Condição Pagamento", "CondicaoPagamento", "Inicial", "Final",
    "LayoutsCondicaoPagamento", "Relação de Condição de Pagamento - Codigos de:", false, true,
    {"A Pagar", "A Receber"}};

const DefinicaoSelecaoImpressao SelRelatorioSerieNota{
    "TSelRelatorioSerieNota", "SelRelatorioSerieNota", "Seleção para Série Nota", "SeriesNota", "Inicial", "Final",
    "LayoutsSerieNota", "Relação de Séries de Notas Fiscais - Codigos de:", false, true};

// The financial registrations' lists: their records' first to last, in
// the company scope but the banks'.
const DefinicaoSelecaoImpressao SelRelatorioNivelAreas{
    "TSelRelatorioNivelAreas", "SelRelatorioNivelAreas", "Seleção para Impressão das Tabelas Nivel Áreas",
    "NivelAreas", "Inicial", "Final", "LayoutsNivelAreas", "Relação de Nivel Areas Empresa - Codigos de:", true, true};

const DefinicaoSelecaoImpressao SelRelatorioAreas{
    "TSelRelatorioAreas", "SelRelatorioAreas", "Seleção para Impressão das Áreas", "Areas", "Inicial", "Final",
    "LayoutsAreas", "Relação de Areas Empresa - Codigos de:", true, true};

const DefinicaoSelecaoImpressao SelRelatorioRateioAreasEmpresa{
    "TSelRelatorioRateioAreasEmpresa", "SelRelatorioRateioAreasEmpresa", "Seleção para Impressão Rateio Áreas Empresas",
    "RateioAreasEmpresa", "Inicial", "Final", "LayoutsRateioAreas", "Relação de Rateio Areas Empresa - Codigos de:",
    true, true};

const DefinicaoSelecaoImpressao SelRelatorioRateioCentroCusto{
    "TSelRelatorioRateioCentroCusto", "SelRelatorioRateioCentroCusto",
    "Seleção para Impressão das Tabelas Rateio Centro Custo", "RateioCentroCusto", "Inicial", "Final",
    "LayoutsRateioCentroCusto", "Relação de Rateio Centro de Custo - Codigos de:", true, true};

// The run of empty values repeats the defaults just to reach CaptionExportacao, which replaces the
// caption when the opener asks for export.
const DefinicaoSelecaoImpressao SelRelatorioCentroCusto{
    "TSelRelatorioCentroCusto", "SelRelatorioCentroCusto", "Seleção para Impressão das Tabelas Centro Custo",
    "CentroCusto", "Inicial", "Final", "LayoutsCentroCusto", "Relação de Centro de Custo - Codigos de:", true, true,
    {}, "", nullptr, nullptr, nullptr, nullptr, nullptr, {}, " ate:", false, false,
    "Seleção de Centro de Custos para Exportação"};

// CodigosTexto is true here alone: a code typed as 1.02 is sent as CodigoInicial='1.02' and
// appears unpadded in the title, where the numeric path would have shown 000001.
const DefinicaoSelecaoImpressao SelRelatorioClassFinanceira{
    "TSelRelatorioClassFinanceira", "SelRelatorioClassFinanceira",
    "Seleção para Impressão das Tabelas Classificação Financeira", "ClassFinanceira", "Inicial", "Final",
    "LayoutsClassFinanceira", "Relação Natureza Fiscal- Codigos de:", true, true,
    {}, "", nullptr, nullptr, nullptr, nullptr, nullptr, {}, " ate:", true, false,
    "Seleção de Classificações Financeiras para Exportação"};

// Has its own connector, so codes 1 to 50 give the title "Relação de Históricos - 000001 a
// 000050".
const DefinicaoSelecaoImpressao SelRelatorioHistorico{
    "TSelRelatorioHistorico", "SelRelatorioHistorico", "Seleção para Impressão Tabela Históricos", "Historicos",
    "Inicial", "Final", "LayoutsHistorico", "Relação de Históricos - ", true, true,
    {}, "", nullptr, nullptr, nullptr, nullptr, nullptr, {}, " a "};

// The last true is SemEsc: the cancel button is not tied to Esc here, though clicking it still
// closes the dialog.
const DefinicaoSelecaoImpressao SelRelatorioBancos{
    "TSelRelatorioBancos", "SelRelatorioBancos", "Seleção para Impressão Bancos", "Bancos", "Inicial", "Final",
    "LayoutsBancos", "Relação de Bancos - Codigos de:", true, true,
    {}, "", nullptr, nullptr, nullptr, nullptr, nullptr, {}, " ate:", false, true};

// Its two kinds of card shown checked; the layout decides what it lists.
const DefinicaoSelecaoImpressao SelRelatorioAdmCartao{
    "TSelRelatorioAdmCartao", "SelRelatorioAdmCartao", "Seleção para Impressão Tabela Administradora Cartão ",
    "AdmCartao", "Inicial", "Final", "LayoutsAdmCartao", "Relação de Administradora de Cartões - Codigos de:", false,
    true, {"Cartão Crédito", "Cartão Débito"}, "TODOS"};

// A code for a quoted parameter: its apostrophes doubled.
std::string Citado(const std::string& Codigo) {
  std::string Texto = "'";
  // D'1 becomes 'D''1'. Left single, the inner apostrophe would end the quoted value early.
  for (const char C : Codigo) Texto += C == '\'' ? std::string("''") : std::string(1, C);
  return Texto + "'";
}

// Pads for the title only; the parameters keep the code as typed. "42" gives 000042, text without
// a leading number gives 000000, and a code of more than six digits is kept whole. The buffer has
// room for the longest 64-bit number.
std::string SeisDigitos(const std::string& Codigo) {
  char Texto[32];
  std::snprintf(Texto, sizeof Texto, "%06lld", std::atoll(Codigo.c_str()));
  return Texto;
}

}  // namespace

TSelecaoImpressaoCadastro::TSelecaoImpressaoCadastro(TComponent* Dono, const DefinicaoSelecaoImpressao& Definicao,
                                                     bool Exportacao)
    : TForm(Dono), Exportacao(Exportacao), FDefinicao(Definicao), FClasse(Definicao.Classe, &TForm::ClasseEstatica()) {
  SetName(Definicao.Nome);
  // Export mode keeps the ordinary caption when the definition has none for it; the button caption
  // changes either way.
  SetCaption(Exportacao && Definicao.CaptionExportacao ? Definicao.CaptionExportacao : Definicao.Caption);
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(420);
  // Printing goes through this member rather than a direct call, so ImprimeSelecao depends only on
  // the four arguments.
  Imprime = [this](TComponent* Dono, int PkLayout, const std::string& Titulo,
                   const std::vector<std::string>& Parametros) {
    // Inside the lambda this-> selects the member, since the constructor's parameter of the same
    // name is neither captured nor alive when the button is clicked.
    ImprimeLayoutCustomizado(Dono, PkLayout, Titulo, Parametros, false, this->Exportacao);
  };

  TDisposicao Disposicao(*this, 114, 16);
  // Adds one labelled lookup on a new row. Vazio is tested by its first character, so it may be
  // empty but not null.
  auto Linha = [this, &Disposicao](const char* Nome, const std::string& Caption, const char* Lookup,
                                   const char* Vazio = "") {
    auto* Combo = new TKvDbLookupComboBox(this);
    Combo->SetName(Nome);
    // Skipping four characters drops the "DBLC" prefix: "DBLCInicial" gets the label "LbInicial".
    // Every name passed in must therefore have such a prefix. The box is 100 wide when a
    // description follows it and 270 when it stands alone.
    Disposicao.Linha().Campo(Caption, *Combo, *Vazio ? 100 : 270)->SetName(std::string("Lb") + (Nome + 4));
    ConfiguraLookup(*Combo, ProcuraLookup(Lookup));
    if (*Vazio) DescricaoLookup(*this, Disposicao, *Combo, Vazio);
    return Combo;
  };
  DBLCInicial = Linha("DBLCInicial", Definicao.CaptionInicial, Definicao.Lookup, Definicao.Vazio);
  DBLCFinal = Linha("DBLCFinal", Definicao.CaptionFinal, Definicao.Lookup, Definicao.Vazio);
  Disposicao.Linha();
  // No pointer to these boxes is kept, which is why ImprimeSelecao cannot see them.
  for (const char* Marca : Definicao.Marcas) {
    auto* Caixa = new TCheckBox(this);
    // Accents are removed so the caption can serve as a component name: "Inventário" gives
    // "CkBInventario".
    Caixa->SetName(std::string("CkB") + Utf8::SemAcentos(Marca));
    Caixa->SetCaption(Marca);
    Caixa->SetChecked(true);
    Disposicao.Campo("", *Caixa, 100);
  }
  // Without a filter DBLCFiltro is not created, and ImprimeSelecao tests that pointer. The box is
  // not marked as required, since blank means no restriction, and it shows the empty text itself
  // instead of in a description beside it.
  if (Definicao.LookupFiltro) {
    DBLCFiltro = Linha(Definicao.NomeFiltro, Definicao.CaptionFiltro, Definicao.LookupFiltro);
    DBLCFiltro->ExibeMensagemSeVazio = true;
    DBLCFiltro->MensagemSeVazio = Definicao.FiltroVazio;
    Disposicao.Linha();
  }
  for (const auto& [Caption, Parametro] : Definicao.Opcoes) {
    auto* Caixa = new TCheckBox(this);
    Caixa->SetName(std::string("CkB") + Parametro);
    Caixa->SetCaption(Caption);
    Caixa->SetChecked(true);
    Disposicao.Campo("", *Caixa, 120);
    // Pushed in definition order, because ImprimeSelecao reads Opcoes[I] for the parameter at
    // FDefinicao.Opcoes[I].
    Opcoes.push_back(Caixa);
  }
  DBLCConfiguracao = Linha("DBLCConfiguracao", "Configuração", Definicao.LookupConfiguracao);
  DBLCConfiguracao->Kovra()->SetObrigatorio(true);
  if (Definicao.Obrigatorio) {
    // Only records the starting positions; the reopening at the end of the constructor uses them.
    DBLCInicial->AbreTabelaEofBof = atBof;
    DBLCFinal->AbreTabelaEofBof = atEof;
    DBLCInicial->Kovra()->SetObrigatorio(true);
    DBLCFinal->Kovra()->SetObrigatorio(true);
  }

  BtnImprime = new TButton(this);
  BtnImprime->SetName("BtnImprime");
  BtnImprime->SetCaption(Exportacao ? "&Exporta" : "&Imprime");
  BtnImprime->OnClick = [this](TComponent*) { ImprimeSelecao(); };
  BtnCancela = new TButton(this);
  BtnCancela->SetName("BtnCancela");
  BtnCancela->SetCaption("C&ancela");
  // Ties Esc to this button unless the definition sets SemEsc.
  BtnCancela->SetCancel(!Definicao.SemEsc);
  BtnCancela->OnClick = [this](TComponent*) { SetModalResult(mrCancel); };
  Disposicao.Linha().Campo("", *BtnImprime, 90);
  Disposicao.Campo("", *BtnCancela, 90);
  SetClientHeight(Disposicao.Altura());
  // A required range starts at the first and the last record.
  if (Definicao.Obrigatorio) {
    DBLCInicial->ReabreSeAbreTabela();
    DBLCFinal->ReabreSeAbreTabela();
  }
}

// Stops without printing when validation fails. Nothing here sets a modal result, so the dialog
// stays up after a print and the same selection can be changed and run again.
void TSelecaoImpressaoCadastro::ImprimeSelecao() {
  // The layout's content is checked as well as its presence, because its PK is read below from the
  // lookup's current row.
  if (!ValidaCamposObrigatorios(*this) || !DBLCConfiguracao->ValidaConteudo()) return;
  std::string Inicial = Utf8::Apara(DBLCInicial->LeText());
  std::string Final = Utf8::Apara(DBLCFinal->LeText());
  // Only an optional range can be blank at this point; a required one has been through the
  // validation above. The substitutes also show in the title, as 000000 and 009999.
  if (!FDefinicao.Obrigatorio) {
    if (Inicial.empty()) Inicial = "0";
    if (Final.empty()) Final = "9999";
  }
  const int Layout = DBLCConfiguracao->Dados().FieldByName("PK").AsInteger();
  std::vector<std::string> Parametros;
  if (FDefinicao.ComEmpresa) {
    const TKvAmbiente& A = KvAmbiente();
    // This assignment replaces the whole vector, so it has to come before the first push_back.
    Parametros = {"FK_Empresas=" + std::to_string(A.PkEmpresa()),
                  "FK_GrupoEmpresas=" + std::to_string(A.PkGrupoEmpresas)};
  }
  // Text codes are quoted with their apostrophes doubled, numeric ones go out bare:
  // CodigoInicial='1.02' against CodigoInicial=12.
  Parametros.push_back("CodigoInicial=" + (FDefinicao.CodigosTexto ? Citado(Inicial) : Inicial));
  Parametros.push_back("CodigoFinal=" + (FDefinicao.CodigosTexto ? Citado(Final) : Final));
  if (DBLCFiltro) {
    // Typed text that matches no record counts as blank and sends 0. The blank test runs first, so
    // an empty box is not validated at all.
    const bool Vazio = Utf8::Apara(DBLCFiltro->LeText()).empty() || !DBLCFiltro->ValidaConteudo();
    Parametros.push_back(std::string(FDefinicao.ParametroFiltro) + "=" +
                         (Vazio ? "0" : DBLCFiltro->Dados().FieldByName("PK").AsString()));
  }
  // In the report's order: the company kind first.
  for (size_t I = FDefinicao.Opcoes.size(); I-- > 0;)
    Parametros.push_back(std::string(FDefinicao.Opcoes[I].second) + "='" + (Opcoes[I]->Checked() ? "S" : "N") + "'");
  // Text codes appear in the title as typed, because padding would convert them to numbers and
  // lose the rest.
  const auto Codigo = [this](const std::string& C) { return FDefinicao.CodigosTexto ? C : SeisDigitos(C); };
  // With codes 1 and 25, the sellers' title is "Relação de Vendedores - Codigos de:000001
  // ate:000025".
  Imprime(this, Layout, FDefinicao.Titulo + Codigo(Inicial) + FDefinicao.Conector + Codigo(Final), Parametros);
}

// Like the other openers, it owns the form through a unique_ptr, so the dialog and its choices are
// gone on return and each opening starts from the definition again.
void AbreImpressaoEmpresas(TComponent* Dono) {
  std::unique_ptr<TSelecaoImpressaoCadastro> Form(new TSelecaoImpressaoCadastro(Dono, ImpressaoEmpresas));
  ExibeModal(*Form);
}

void AbreSelRelatorioOperacaoNota(TComponent* Dono) {
  std::unique_ptr<TSelecaoImpressaoCadastro> Form(new TSelecaoImpressaoCadastro(Dono, SelRelatorioOperacaoNota));
  ExibeModal(*Form);
}

void AbreSelRelatorioGrupoEntidades(TComponent* Dono) {
  std::unique_ptr<TSelecaoImpressaoCadastro> Form(new TSelecaoImpressaoCadastro(Dono, SelRelatorioGrupoEntidades));
  ExibeModal(*Form);
}

void AbreSelRelatorioRegiao(TComponent* Dono) {
  std::unique_ptr<TSelecaoImpressaoCadastro> Form(new TSelecaoImpressaoCadastro(Dono, SelRelatorioRegiao));
  ExibeModal(*Form);
}

void AbreSelConsultaVendedores(TComponent* Dono) {
  std::unique_ptr<TSelecaoImpressaoCadastro> Form(new TSelecaoImpressaoCadastro(Dono, SelConsultaVendedores));
  ExibeModal(*Form);
}

void AbreSelRelatorioGrupoEmpresas(TComponent* Dono) {
  std::unique_ptr<TSelecaoImpressaoCadastro> Form(new TSelecaoImpressaoCadastro(Dono, SelRelatorioGrupoEmpresas));
  ExibeModal(*Form);
}

void AbreSelConsultaReferencia(TComponent* Dono) {
  std::unique_ptr<TSelecaoImpressaoCadastro> Form(new TSelecaoImpressaoCadastro(Dono, SelConsultaReferencia));
  ExibeModal(*Form);
}

void AbreSelRelatorioCondicaoPagamento(TComponent* Dono) {
  std::unique_ptr<TSelecaoImpressaoCadastro> Form(
      new TSelecaoImpressaoCadastro(Dono, SelRelatorioCondicaoPagamento));
  ExibeModal(*Form);
}

namespace {

// Shared body of the openers below; an opener that passes no Exportacao gets printing.
void AbreSelecao(TComponent* Dono, const DefinicaoSelecaoImpressao& Definicao, bool Exportacao = false) {
  std::unique_ptr<TSelecaoImpressaoCadastro> Form(new TSelecaoImpressaoCadastro(Dono, Definicao, Exportacao));
  ExibeModal(*Form);
}

}  // namespace

void AbreSelRelatorioNivelAreas(TComponent* Dono) { AbreSelecao(Dono, SelRelatorioNivelAreas); }
void AbreSelRelatorioAreas(TComponent* Dono) { AbreSelecao(Dono, SelRelatorioAreas); }
void AbreSelRelatorioRateioAreasEmpresa(TComponent* Dono) { AbreSelecao(Dono, SelRelatorioRateioAreasEmpresa); }
void AbreSelRelatorioRateioCentroCusto(TComponent* Dono) { AbreSelecao(Dono, SelRelatorioRateioCentroCusto); }
// The caller chooses between printing and exporting; exporting changes the caption and the button
// and is passed on to ImprimeLayoutCustomizado.
void AbreSelRelatorioCentroCusto(TComponent* Dono, bool Exportacao) {
  AbreSelecao(Dono, SelRelatorioCentroCusto, Exportacao);
}
// Same choice as for the cost centres, but its codes go out quoted because the definition sets
// CodigosTexto.
void AbreSelRelatorioClassFinanceira(TComponent* Dono, bool Exportacao) {
  AbreSelecao(Dono, SelRelatorioClassFinanceira, Exportacao);
}
void AbreSelRelatorioHistorico(TComponent* Dono) { AbreSelecao(Dono, SelRelatorioHistorico); }
void AbreSelRelatorioBancos(TComponent* Dono) { AbreSelecao(Dono, SelRelatorioBancos); }
void AbreSelRelatorioAdmCartao(TComponent* Dono) { AbreSelecao(Dono, SelRelatorioAdmCartao); }
void AbreSelRelatorioSerieNota(TComponent* Dono) { AbreSelecao(Dono, SelRelatorioSerieNota); }
