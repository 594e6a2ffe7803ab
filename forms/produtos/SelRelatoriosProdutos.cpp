/*
 * Drives nine print selection dialogs with one form class and the constant table Selecoes. An
 * Abre... routine passes its own name to CriaSelRelatorioProdutos, which finds the matching entry
 * and builds the form from it. The entry settles the caption, the lookup table, the layout group,
 * the optional controls and the two functions that turn the chosen codes into a title and
 * parameter lines. On "&Imprime", ImprimeSelecao checks the fields where the entry asks for it,
 * runs both functions over the trimmed codes and passes the results to Imprime. The form keeps a
 * reference to its entry, so an entry has to outlive the forms built from it.
 */
#include "forms/produtos/SelRelatoriosProdutos.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <tuple>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/printing/DMGeradorRelatorios.h"
#include "forms/faturamento/SelecaoRelatorio.h"
#include "platform/base/Texto.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Disposicao.h"

// One entry of Selecoes. The entries use designated initializers, which must follow the order of
// declaration here, so moving a field means moving it in the entries too. A field left out takes
// its default.
struct DefinicaoSelRelatorio {
  const char* Rotina;
  const char* Classe;
  const char* Caption;
  const char* Lookup;  // of the initial and final records
  int Grupo;           // the report selection of the layouts
  // The title and the parameter lines of the codes as shown.
  std::string (*Titulo)(const std::string& Inicial, const std::string& Final);
  // Receives the form besides the codes so that an entry can read further controls, as the one for
  // the physical operations does with its check boxes.
  std::vector<std::string> (*Parametros)(const TSelRelatorioProdutos& Form, const std::string& Inicial,
                                         const std::string& Final);
  // A required range, and the optional one of Extremos, open on the lowest
  // and the highest records.
  enum TFaixa { Opcional, Extremos, Obrigatoria };
  TFaixa Faixa = Opcional;
  // A text here also narrows the two lookup boxes from 100 to 270 in reverse: 270 without it, 100
  // with it, which leaves room for the description.
  const char* Vazio = nullptr;  // shown beside an empty end of the range
  // When false, ImprimeSelecao skips the check of the layout box as well as that of the required
  // fields.
  bool ConfereObrigatorios = true;  // else "&Imprime" prints at once
  const char* Fecha = "C&ancela";
  bool Operacoes = false;  // the three kinds of posting to consider
};

namespace {

// Pads through a number: "42" gives "000042" and an empty code gives "000000". Six is a minimum
// width, so "1234567" keeps its seven digits. Text that doesn't begin with a number also ends as
// zeros, which is why tables with textual codes build their titles without this.
std::string SeisDigitos(const std::string& Codigo) {
  char Texto[32];
  std::snprintf(Texto, sizeof Texto, "%06lld", std::atoll(Codigo.c_str()));
  return Texto;
}

// Reads the environment on each call, so the keys are those in force when the user prints, not
// when the dialog was opened.
std::vector<std::string> LinhasEmpresa() {
  const TKvAmbiente& A = KvAmbiente();
  return {"FK_Empresas=" + std::to_string(A.PkEmpresa()), "FK_GrupoEmpresas=" + std::to_string(A.PkGrupoEmpresas)};
}

// Puts the two company lines ahead of the given ones.
std::vector<std::string> ComEmpresa(std::vector<std::string> Linhas) {
  std::vector<std::string> Todas = LinhasEmpresa();
  Todas.insert(Todas.end(), Linhas.begin(), Linhas.end());
  return Todas;
}

// The single quotes are part of the value, giving a line such as ConsideraEntrada='S'. A null box,
// as in a dialog without the operation boxes, counts as unchecked.
std::string Marca(const TCheckBox* Caixa) { return Caixa && Caixa->Checked() ? "'S'" : "'N'"; }

// "Titulo" and the two codes in six digits.
template <const char* Texto>
std::string TituloSeisDigitos(const std::string& I, const std::string& F) {
  // With TituloGrupos and the codes "7" and "42" this gives "Relação de Grupos de Produtos -
  // Codigos de:000007 ate:000042". Having the text as a template argument leaves a plain function
  // that fits the pointer Titulo.
  return Texto + SeisDigitos(I) + " ate:" + SeisDigitos(F);
}

// The codes go out unquoted and unpadded, just as read from the boxes. An empty end of the range
// still sends its line, with nothing after the equals sign.
std::vector<std::string> CodigosComEmpresa(const TSelRelatorioProdutos&, const std::string& I, const std::string& F) {
  return ComEmpresa({"CodigoInicial=" + I, "CodigoFinal=" + F});
}

// The codes between single quotes, a quote inside doubled.
std::vector<std::string> TextosComEmpresa(const TSelRelatorioProdutos&, const std::string& I, const std::string& F) {
  return ComEmpresa({"CodigoInicial=" + TextoSql(I), "CodigoFinal=" + TextoSql(F)});
}

// Named arrays, because a string literal cannot be a template argument of TituloSeisDigitos.
constexpr char TituloMensagens[] = "Relação de Mensagem Padrão - Codigos de:";
constexpr char TituloEstoques[] = "Relação de Estoques - Codigos de:";
constexpr char TituloOperacoes[] = "Relação Operação Fisica de Estoque - Codigos de:";
constexpr char TituloGrupos[] = "Relação de Grupos de Produtos - Codigos de:";
constexpr char TituloTabelasPreco[] = "Relação de Tabelas de Preço - Codigos de:";
constexpr char TituloGrades[] = "Relação de Tipos de Grades de Produtos - Codigos de:";

// Searched by Rotina, which has to equal the name passed by the matching Abre... routine at the
// end, letter for letter.
const DefinicaoSelRelatorio Selecoes[] = {
    {.Rotina = "AbreSelRelClassificacaoFiscalIpi",
     .Classe = "TSelRelClassificacaoFiscalIpi",
     .Caption = "Relatório de Classificação Fiscal",
     .Lookup = "ClassificacoesFiscais",
     .Grupo = 217,
     .Titulo = [](const std::string&, const std::string&) { return std::string("Relação de Classificações Fiscais"); },
     .Parametros =
         [](const TSelRelatorioProdutos&, const std::string& I, const std::string& F) {
           // This entry names its parameters with a leading "s" and sends no company lines, unlike
           // the others. Its title leaves the range out.
           return std::vector<std::string>{"sCodigoInicial=" + TextoSql(I), "sCodigoFinal=" + TextoSql(F)};
         }},
    {.Rotina = "AbreSelRelatorioNaturezasFiscais",
     .Classe = "TSelRelatorioNaturezasFiscais",
     .Caption = "Seleção para Impressão das Naturezas Ficais",
     .Lookup = "NaturezasFiscais",
     .Grupo = 7,
     .Titulo = [](const std::string& I, const std::string& F) {
       // The codes stay as text here, since SeisDigitos would cut a code such as "5.102" down to
       // "000005".
       return "Relação Natureza Fiscal- Codigos de:" + I + " ate:" + F;
     },
     .Parametros = TextosComEmpresa},
    {.Rotina = "AbreSelRelatorioMensagemPadrao",
     .Classe = "TSelRelatorioMensagemPadrao",
     .Caption = "Seleção para Impressão das Mensagens Padrões",
     .Lookup = "MensagensPadrao",
     .Grupo = 8,
     .Titulo = TituloSeisDigitos<TituloMensagens>,
     .Parametros = CodigosComEmpresa},
    {.Rotina = "AbreSelRelatorioEstoque",
     .Classe = "TSelRelatorioEstoque",
     .Caption = "Seleção para Relatório Tabela Estoque",
     .Lookup = "Estoques",
     .Grupo = 4,
     .Titulo = TituloSeisDigitos<TituloEstoques>,
     .Parametros = CodigosComEmpresa},
    {.Rotina = "AbreSelRelatorioOperacaoFisica",
     .Classe = "TSelRelatorioOperacaoFisica",
     .Caption = "Seleção para Impressão das Operações Físicas",
     .Lookup = "OpFisicaEstoque",
     .Grupo = 5,
     .Titulo = TituloSeisDigitos<TituloOperacoes>,
     .Parametros =
         [](const TSelRelatorioProdutos& Form, const std::string& I, const std::string& F) {
           // The company and code lines come first, then the three flags. The boxes exist because
           // this entry sets Operacoes.
           std::vector<std::string> Linhas = CodigosComEmpresa(Form, I, F);
           Linhas.push_back("ConsideraEntrada=" + Marca(Form.CKEntradas));
           Linhas.push_back("ConsideraSaida=" + Marca(Form.CKSaidas));
           Linhas.push_back("SomenteInventario=" + Marca(Form.CKInventario));
           return Linhas;
         },
     .Operacoes = true},
    {.Rotina = "AbreSelRelatorioGrupoProdutos",
     .Classe = "TSelRelatorioGrupoProdutos",
     .Caption = "Seleção para Grupo Produtos",
     .Lookup = "GrupoProdutos",
     .Grupo = 11,
     .Titulo = TituloSeisDigitos<TituloGrupos>,
     .Parametros = CodigosComEmpresa,
     .Faixa = DefinicaoSelRelatorio::Obrigatoria},
    {.Rotina = "AbreSelRelatorioTiposGrades",
     .Classe = "TSelRelatorioTiposGrades",
     .Caption = "Seleção para Impressão das Tabelas Tipos de Grades",
     .Lookup = "TiposGrade",
     .Grupo = 23,
     .Titulo = TituloSeisDigitos<TituloGrades>,
     .Parametros = CodigosComEmpresa,
     .Faixa = DefinicaoSelRelatorio::Extremos,
     .Vazio = "TODOS",
     .ConfereObrigatorios = false,
     .Fecha = "&Sair"},
    {.Rotina = "AbreSelRelatorioTabelasPrecos",
     .Classe = "TSelRelatorioTabelasPrecos",
     .Caption = "Seleção para Impressão das Tabelas Preços",
     .Lookup = "TabelaPrecoVenda",
     .Grupo = 22,
     .Titulo = TituloSeisDigitos<TituloTabelasPreco>,
     .Parametros = CodigosComEmpresa,
     .ConfereObrigatorios = false},
    {.Rotina = "AbreSelRelatorioUnidadeMedida",
     .Classe = "TSelRelatorioUnidadeMedida",
     .Caption = "Seleção para Relatório Tabela Unidade Medida",
     .Lookup = "UnidadeMedida",
     .Grupo = 24,
     .Titulo = [](const std::string& I, const std::string& F) {
       // Textual codes again: "KG" would come out of SeisDigitos as "000000".
       return "Relação de Unidades de Medida - Codigos de:" + I + " ate:" + F;
     },
     .Parametros = TextosComEmpresa,
     .Vazio = "TODOS",
     .ConfereObrigatorios = false,
     .Fecha = "&Sair"},
};

}  // namespace

// FClasse is built from the entry's class name, so Classe() answers differently for each kind of
// dialog although they share one C++ class. Definicao is kept by reference and read again when
// printing.
TSelRelatorioProdutos::TSelRelatorioProdutos(TComponent* Dono, const DefinicaoSelRelatorio& Definicao)
    : TForm(Dono), FDefinicao(Definicao), FClasse(Definicao.Classe, &TForm::ClasseEstatica()) {
  // Drops the leading "T": "TSelRelatorioEstoque" names the form "SelRelatorioEstoque".
  SetName(std::string(Definicao.Classe).substr(1));
  SetCaption(Definicao.Caption);
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(420);
  Imprime = [](TComponent* Dono, int PkLayout, const std::string& Titulo, const std::vector<std::string>& Parametros) {
    ImprimeLayoutCustomizado(Dono, PkLayout, Titulo, Parametros);
  };
  TDisposicao Disposicao(*this, 100, 16);
  // Both ends of the range look up the same table. The helper places a box as it creates it, so
  // the order of the two calls below is the order on the form.
  const auto Extremo = [this, &Disposicao, &Definicao](const char* Nome, const char* Caption) {
    TKvDbLookupComboBox* Caixa =
        CaixaLookup(*this, Disposicao, Nome, Caption, Definicao.Lookup, Definicao.Vazio ? 100 : 270);
    if (Definicao.Vazio) DescricaoLookup(*this, Disposicao, *Caixa, Definicao.Vazio);
    return Caixa;
  };
  DBLCInicial = Extremo("DBLCInicial", "Inicial");
  DBLCFinal = Extremo("DBLCFinal", "Final");
  // Holds for a required range too: Extremos and Obrigatoria both set the opening ends, and
  // Obrigatoria adds the mandatory mark below.
  if (Definicao.Faixa != DefinicaoSelRelatorio::Opcional) {
    DBLCInicial->AbreTabelaEofBof = atBof;
    DBLCFinal->AbreTabelaEofBof = atEof;
  }
  if (Definicao.Faixa == DefinicaoSelRelatorio::Obrigatoria) {
    DBLCInicial->Kovra()->SetObrigatorio(true);
    DBLCFinal->Kovra()->SetObrigatorio(true);
  }
  // The tuples carry the addresses of the member pointers, so the loop can assign the members
  // themselves. The boxes start checked, which means an untouched dialog sends 'S' three times.
  // Without Operacoes the members stay null.
  if (Definicao.Operacoes) {
    Disposicao.Linha();
    for (auto [Caixa, Nome, Caption] : {std::tuple{&CKEntradas, "CKEntradas", "Entradas"},
                                        std::tuple{&CKSaidas, "CKSaidas", "Saidas"},
                                        std::tuple{&CKInventario, "CKInventario", "Inventário"}}) {
      *Caixa = new TCheckBox(this);
      (*Caixa)->SetName(Nome);
      (*Caixa)->SetCaption(Caption);
      (*Caixa)->SetChecked(true);
      Disposicao.Campo("", **Caixa, 100);
    }
  }
  DBLCConfiguracao = CaixaConfiguracao(*this, Disposicao, Definicao.Grupo);
  BtnImprime = new TButton(this);
  BtnImprime->SetName("BtnImprime");
  BtnImprime->SetCaption("&Imprime");
  // Printing sets no modal result, so the dialog stays open for another range or layout.
  BtnImprime->OnClick = [this](TComponent*) { ImprimeSelecao(); };
  BtnCancela = new TButton(this);
  BtnCancela->SetName("BtnCancela");
  BtnCancela->SetCaption(Definicao.Fecha);
  BtnCancela->SetCancel(true);
  BtnCancela->OnClick = [this](TComponent*) { SetModalResult(mrCancel); };
  Disposicao.Linha().Campo("", *BtnImprime, 90);
  Disposicao.Campo("", *BtnCancela, 90);
  // Read last, once the rows have been placed, because the height depends on them.
  SetClientHeight(Disposicao.Altura());
}

// The layout box is checked only after the required fields have passed. A failed check returns
// with the dialog still open and nothing handed to Imprime.
void TSelRelatorioProdutos::ImprimeSelecao() {
  if (FDefinicao.ConfereObrigatorios && (!ValidaCamposObrigatorios(*this) || !DBLCConfiguracao->ValidaConteudo()))
    return;
  // Trimmed once here, so the title and the parameter lines work on the same texts.
  const std::string Inicial = Utf8::Apara(DBLCInicial->LeText());
  const std::string Final = Utf8::Apara(DBLCFinal->LeText());
  Imprime(this, ChaveDaCaixa(*DBLCConfiguracao), FDefinicao.Titulo(Inicial, Final),
          FDefinicao.Parametros(*this, Inicial, Final));
}

// The name is compared exactly, including case. The result is a raw pointer, which Abre takes into
// a unique_ptr.
TSelRelatorioProdutos* CriaSelRelatorioProdutos(const std::string& Rotina, TComponent* Dono) {
  for (const DefinicaoSelRelatorio& D : Selecoes)
    if (Rotina == D.Rotina) return new TSelRelatorioProdutos(Dono, D);
  return nullptr;
}

namespace {

// Rotina must be one of the names in Selecoes, since the result is dereferenced without a null
// test. The modal result is ignored because printing happens inside the dialog, and the form is
// deleted on return.
void Abre(const char* Rotina, TComponent* Dono) {
  std::unique_ptr<TSelRelatorioProdutos> Form(CriaSelRelatorioProdutos(Rotina, Dono));
  ExibeModal(*Form);
}

}  // namespace

// Each string below repeats the Rotina of an entry in Selecoes. Rename both together, or the
// lookup finds nothing.
void AbreSelRelClassificacaoFiscalIpi(TComponent* Dono) { Abre("AbreSelRelClassificacaoFiscalIpi", Dono); }
void AbreSelRelatorioNaturezasFiscais(TComponent* Dono) { Abre("AbreSelRelatorioNaturezasFiscais", Dono); }
void AbreSelRelatorioMensagemPadrao(TComponent* Dono) { Abre("AbreSelRelatorioMensagemPadrao", Dono); }
void AbreSelRelatorioEstoque(TComponent* Dono) { Abre("AbreSelRelatorioEstoque", Dono); }
void AbreSelRelatorioOperacaoFisica(TComponent* Dono) { Abre("AbreSelRelatorioOperacaoFisica", Dono); }
void AbreSelRelatorioGrupoProdutos(TComponent* Dono) { Abre("AbreSelRelatorioGrupoProdutos", Dono); }
void AbreSelRelatorioTiposGrades(TComponent* Dono) { Abre("AbreSelRelatorioTiposGrades", Dono); }
void AbreSelRelatorioTabelasPrecos(TComponent* Dono) { Abre("AbreSelRelatorioTabelasPrecos", Dono); }
void AbreSelRelatorioUnidadeMedida(TComponent* Dono) { Abre("AbreSelRelatorioUnidadeMedida", Dono); }
