/*
 * Prints reports whose layout is read from the server: areas, their items, sort entries and
 * accumulators. Imprime loads the layout and starts RelGerador, which calls back into this module:
 * RelGeradorBeforeReset fetches the data, RelGeradorAfterReset sets the page,
 * RelGeradorRotinaImpressao walks the rows, and two more callbacks print the page header and
 * footer areas. Rows are sorted by an index built from the sort entries, and the breaks rely on
 * that order. The areas go through ImprimeArea, which updates accumulators before printing, so
 * formulas see current totals. Line position and footer state are shared fields, changed by body
 * and page callbacks alike.
 */
#include "Lib/printing/DMGeradorRelatorios.h"

#include <algorithm>
#include <cmath>
#include <regex>
#include <stdexcept>

#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "Lib/core/LibFuncoesData.h"
#include "Lib/printing/KvPrinter.h"
#include "Lib/printing/KvRave.h"
#include "platform/base/DataHora.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/data/PedidoLayout.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/funcoes/LibFuncoesSql.h"
#include "platform/funcoes/LibFuncoesTexto.h"

namespace {

// Keeps the parts of a break key apart: without it, "1" followed by "23" and "12" followed by "3"
// would give the same key and join two groups.
const char* const SeparadorChave = "(<[{}]>)";

struct EGerador : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A field absent from the dataset reads as empty text, so a layout without that column still
// loads.
std::string CampoTexto(const TClientDataSet& D, const char* Campo) {
  const TField* F = D.FindField(Campo);
  return F ? F->AsString() : std::string();
}

// Absent and null both read as 0, which the layout code treats as not set, as in a width or a
// character range.
int CampoInteiro(const TClientDataSet& D, const char* Campo) {
  const TField* F = D.FindField(Campo);
  return F && !F->IsNull() ? F->AsInteger() : 0;
}

bool CampoSim(const TClientDataSet& D, const char* Campo) { return Utf8::Apara(CampoTexto(D, Campo)) == "S"; }

// The name part of a "name=value" line, and its value.
bool ParteDaLinha(const std::string& Linha, std::string& Nome, std::string& Valor) {
  // The first "=" separates, so a value may contain others: "X = a=b" gives "X" and "a=b". A line
  // without one is refused.
  const size_t Igual = Linha.find('=');
  if (Igual == std::string::npos) return false;
  Nome = Utf8::Apara(Linha.substr(0, Igual));
  Valor = Utf8::Apara(Linha.substr(Igual + 1));
  return true;
}

// Blanks in place of control characters, so that data never becomes printer commands.
std::string SemControles(std::string Texto) {
  // Works byte by byte. The cast matters: bytes of 128 and above, which make up accented UTF-8
  // characters, would be negative in a signed char and be taken for control characters.
  for (char& C : Texto)
    if (static_cast<unsigned char>(C) < 32 || C == 127) C = ' ';
  return Texto;
}

// Characters Inicio to Fim (1-based, inclusive) when both are set.
std::string Faixa(const std::string& Texto, int Inicio, int Fim) {
  if (Inicio == 0 || Fim == 0) return Texto;
  if (Fim < Inicio || Inicio < 0) return {};
  // Turns the inclusive 1-based range into an offset and a count: 3 to 5 copies 3 characters from
  // offset 2.
  return Utf8::Copia(Texto, static_cast<size_t>(Inicio - 1), static_cast<size_t>(Fim - Inicio + 1));
}

bool TipoCampoNumerico(TFieldType T) {
  return T == TFieldType::ftSmallint || T == TFieldType::ftInteger || T == TFieldType::ftLargeint ||
         T == TFieldType::ftFloat || T == TFieldType::ftCurrency || T == TFieldType::ftBCD;
}

// A value of a formula or resolver that counts as empty: blank without its
// quotes, or a number equal to 0.
bool ValorVazio(const std::string& Valor) {
  const std::string V =
      Utf8::Apara(TKvInterpretador::EhTextoEntreAspas(Valor) ? TKvInterpretador::TiraAspas(Valor) : Valor);
  if (V.empty()) return true;
  // The text is tested as a number before it is converted, so "0.00" is empty while "abc" is not.
  return TKvInterpretador::EhNumero(V, false) && StrToNumero(TKvInterpretador::ConverteParaNumero(V)) == 0;
}

}  // namespace

// Creates in Params one typed parameter for each name in the select, deducing the type from how
// its value is written. It returns the select itself, or a copy in which each list name is
// replaced by several generated names. Values go into Params and not into the returned text.
std::string LigaParametrosRelatorio(const std::string& Sql, const std::vector<std::string>& Parametros,
                                    TParams& Params) {
  // The names without a line, and a colon without a name, fail as the replacement does.
  std::string Conferido = Sql;
  bool ValorVazioSql = false;
  SubstituiParametrosSql(Conferido, Parametros, ValorVazioSql);
  // Each pattern must match the whole value. They stay compiled between calls because they are
  // static.
  static const std::regex Inteiro(R"(-?\d+)"), Decimal(R"(-?\d+\.\d+)"), Aspas(R"('(([^']|'')*)')"),
      Data(R"((\d{2})\.(\d{2})\.(\d{2}|\d{4}))"), Lista(R"(-?\d+(,-?\d+)+)");
  // Each name as the select keeps it, a list's as its integers' own names.
  std::vector<std::string> Nomes;
  bool TemLista = false;
  for (const std::string& Nome : ParametrosDoSql(Sql)) {
    std::string Valor;
    for (const std::string& Linha : Parametros) {
      std::string N, V;
      // Names are compared without regard to case, and the first matching line wins over later
      // ones.
      if (ParteDaLinha(Linha, N, V) && Utf8::IguaisSemCaixa(N, Nome)) {
        Valor = V;
        break;
      }
    }
    // A list such as "3,7,12" for the name LOJAS becomes the parameters LOJAS_1, LOJAS_2 and
    // LOJAS_3, and the select receives ":LOJAS_1, :LOJAS_2, :LOJAS_3" in place of the name.
    if (std::regex_match(Valor, Lista)) {
      TemLista = true;
      std::string Expandido;
      size_t K = 0;
      for (size_t Inicio = 0; Inicio <= Valor.size(); ++K) {
        // With no further comma the end is the text's size, so Inicio then passes the size and the
        // loop stops after the last item.
        const size_t Fim = std::min(Valor.find(',', Inicio), Valor.size());
        const std::string Item = Nome + "_" + std::to_string(K + 1);
        // A parameter that already exists is kept. std::stoll throws when an item does not fit 64
        // bits.
        if (!Params.FindParam(Item))
          Params.CreateParam(TFieldType::ftLargeint, Item).Value = TValor::Inteiro64(std::stoll(Valor.substr(Inicio, Fim - Inicio)));
        Expandido += (K ? ", :" : ":") + Item;
        Inicio = Fim + 1;
      }
      Nomes.push_back(Nome + "=" + Expandido);
      continue;
    }
    // A name that is not a list is mapped to itself, so the replacement at the end leaves it as a
    // parameter.
    Nomes.push_back(Nome + "=:" + Nome);
    if (Params.FindParam(Nome)) continue;
    std::smatch M;
    // An empty value creates the parameter without assigning anything to it.
    if (Valor.empty()) {
      Params.CreateParam(TFieldType::ftString, Nome);
    } else if (std::regex_match(Valor, Inteiro)) {
      const long long N = std::stoll(Valor);
      // The declared type is the same for both sizes; only the stored value narrows to 32 bits
      // when it fits.
      Params.CreateParam(TFieldType::ftLargeint, Nome).Value =
          N >= INT32_MIN && N <= INT32_MAX ? TValor::Inteiro32(static_cast<int32_t>(N)) : TValor::Inteiro64(N);
    } else if (std::regex_match(Valor, Decimal)) {
      // Converted straight from the text to a decimal, without passing through a binary
      // floating-point number.
      Params.CreateParam(TFieldType::ftBCD, Nome).Value = TValor::Decimal(TDecimal::DeTexto(Valor));
    } else if (std::regex_match(Valor, M, Aspas)) {
      // Removes the outer quotes and turns each doubled quote into one: 'D''Agua' becomes D'Agua.
      const std::string Conteudo = std::regex_replace(M[1].str(), std::regex("''"), "'");
      std::string Barras = Conteudo;
      std::replace(Barras.begin(), Barras.end(), '.', '/');
      // Text becomes a date only if the name starts with d or D, the form is dd.mm.yy or
      // dd.mm.yyyy, and the day exists. For DATAINI, '31.12.2024' is bound as a date, while
      // '31.02.2024' stays text.
      if ((Nome[0] == 'd' || Nome[0] == 'D') && std::regex_match(Conteudo, Data) && EhDataValida(Barras))
        Params.CreateParam(TFieldType::ftDate, Nome).Value = TValor::Data(TextoParaData(Barras));
      else
        Params.CreateParam(TFieldType::ftString, Nome).Value = TValor::Texto(Conteudo);
    } else {
      // Unquoted text ends here, as it fits none of the accepted forms.
      throw EComandoSql("Parametro: " + Nome + " com valor não aceito.");
    }
  }
  if (!TemLista) return Sql;
  // The generated names go in place of each list's; nothing typed is pasted.
  std::string Expandida = Sql;
  SubstituiParametrosSql(Expandida, Nomes, ValorVazioSql);
  return Expandida;
}

TDMGeradorRelatorios::TDMGeradorRelatorios(TComponent* Owner) : RelGerador(nullptr), FOwner(Owner) {
  for (TKvClientDataSet* D : {&cdsLayOutCustomizado, &cdsTodosCamposRelatorio, &cdsRelatorio})
    D->RemoteServer = KvAmbiente().RemoteServer;
  cdsLayOutCustomizado.ProviderName = "dspLayOutsCustomizados";
  cdsTodosCamposRelatorio.ProviderName = "dspTodosCamposRelatorio";
  cdsRelatorio.ProviderName = "dspDadosLayout";
  cdsRelatorio.OnCalcFields = [this](TClientDataSet& D) { cdsRelatorioCalcFields(D); };

  // Starting values. ImprimeLayoutCustomizado may switch off the standard header and footer, and
  // the layout later replaces the footer line, the compaction and the 132-column setting.
  RelGerador.CabecalhoPadrao = true;
  RelGerador.RodapePadrao = true;
  RelGerador.PermiteIntervalo = true;
  RelGerador.PermiteCopias = true;
  RelGerador.PermiteCompactar = true;
  RelGerador.LinhaInicialCabecalho = 1;
  RelGerador.LinhaRodape = 64;
  RelGerador.LinhasResevarRodape = 0;
  RelGerador.LinhasAReservar = 1;
  RelGerador.UsaTelaConfiguracao = true;
  RelGerador.ForcaEjectFimRelatorio = true;
  RelGerador.Copias = 1;
  RelGerador.Compacta = true;
  RelGerador.Relatorio132Colunas = true;
  RelGerador.NumeroPrimeiraPagina = 1;
  RelGerador.SomenteEmail = false;
  RelGerador.RotinaImpressao = [this] { RelGeradorRotinaImpressao(); };
  RelGerador.CabecalhoUsuario = [this] { RelGeradorCabecalhoUsuario(); };
  RelGerador.RodapeUsuario = [this] { RelGeradorRodapeUsuario(); };
  RelGerador.OnBeforeReset = [this](bool& lInterrompe) { RelGeradorBeforeReset(lInterrompe); };
  RelGerador.OnAfterReset = [this] { RelGeradorAfterReset(); };
}

TDMGeradorRelatorios::~TDMGeradorRelatorios() {
  cdsRelatorio.OnCalcFields = nullptr;
  // Nested datasets are released from the inside out: the items hang from the areas, and the areas
  // from the layout, so each is detached while its parent field still exists.
  cdsCamposAreaRelatorio.SetDataSetField(nullptr);
  for (TKvClientDataSet* D : {&cdsAreasRelatorio, &cdsOrdemRelatorio, &cdsTodosAcumuladoresRelatorio})
    D->SetDataSetField(nullptr);
}

void ImprimeLayoutCustomizado(TComponent* Owner, int PkLayout, const std::string& Titulo,
                              const std::vector<std::string>& Parametros, bool SemCabecalhoRodapePadrao,
                              bool Exportacao) {
  const auto Gerador = std::make_unique<TDMGeradorRelatorios>(Owner);
  Gerador->PkLayout = PkLayout;
  // Only the address is kept, so the caller's list must outlive the printing. It does here,
  // because Imprime runs to its end before the return.
  Gerador->Parametros = &Parametros;
  Gerador->RelGerador.TituloCabecalho = Titulo;
  Gerador->RelGerador.Exportacao = Exportacao;
  if (SemCabecalhoRodapePadrao) {
    Gerador->RelGerador.CabecalhoPadrao = false;
    Gerador->RelGerador.RodapePadrao = false;
  }
  Gerador->Imprime();
}

void TDMGeradorRelatorios::Imprime() {
  cdsLayOutCustomizado.Close();
  cdsLayOutCustomizado.RemoteServer = KvAmbiente().RemoteServer;
  cdsLayOutCustomizado.FetchParams();
  if (TParam* P = cdsLayOutCustomizado.Params.FindParam("PK")) P->Value = TValor::Inteiro32(PkLayout);
  if (!cdsLayOutCustomizado.AbreAtivo() || cdsLayOutCustomizado.IsEmpty())
    throw EGerador("cdsLayOutCustomizado não pode ser aberto.");
  // RelGerador's callbacks use the areas and sort entries read here, so this comes before
  // RelGerador.Imprime.
  LeLayout();
  const bool Paisagem = CampoSim(cdsLayOutCustomizado, "PAISAGEM");
  RelGerador.Paisagem = Paisagem;
  RelGerador.LinhaRodape = static_cast<std::uint16_t>(Paisagem ? LinhasPaginaPaisagem : LinhasPaginaRetrato);
  ObtemImpressora().Paisagem = Paisagem;
  // Clears the trace of the last area printed, so the first area of a new run is not taken for a
  // repetition.
  FUltimaArea = FUltimoTipo = 0;
  RelGerador.Imprime();
}

// The layout's areas (with their items), sort entries and accumulators, as read.
void TDMGeradorRelatorios::LeLayout() {
  cdsAreasRelatorio.SetDataSetField(&cdsLayOutCustomizado.FieldByName("qAreasRelatorio"));
  cdsOrdemRelatorio.SetDataSetField(&cdsLayOutCustomizado.FieldByName("qOrdemRelatorio"));
  cdsTodosAcumuladoresRelatorio.SetDataSetField(&cdsLayOutCustomizado.FieldByName("qTodosAcumuladoresRelatorio"));
  // Follows the areas dataset: when that one moves to another area, this one holds that area's
  // items, which the nested loop below relies on.
  cdsCamposAreaRelatorio.SetDataSetField(&cdsAreasRelatorio.FieldByName("qCamposRelatorio"));
  cdsAreasRelatorio.SetIndexFieldNames("FK_TipoAreaRelatorio;codigo");
  // Items must come by line and then column: ImprimeCamposArea takes the first item as the topmost
  // and prints the rest in this order.
  cdsCamposAreaRelatorio.SetIndexFieldNames("Linha;Coluna");
  cdsOrdemRelatorio.SetIndexFieldNames("Ordem");

  FAreas.clear();
  for (cdsAreasRelatorio.First(); !cdsAreasRelatorio.Eof(); cdsAreasRelatorio.Next()) {
    TArea A;
    A.Pk = CampoInteiro(cdsAreasRelatorio, "PK");
    A.Codigo = CampoInteiro(cdsAreasRelatorio, "CODIGO");
    A.Tipo = CampoInteiro(cdsAreasRelatorio, "FK_TIPOAREARELATORIO");
    A.OrdemQuebra = CampoInteiro(cdsAreasRelatorio, "ORDEM");
    A.AlturaLinha = CampoInteiro(cdsAreasRelatorio, "ALTURALINHA");
    A.InibeSeCamposVazios = CampoSim(cdsAreasRelatorio, "INIBESECAMPOSVAZIOS");
    A.IniciaAreaEmNovaLinha = CampoSim(cdsAreasRelatorio, "INICIAAREAEMNOVALINHA");
    for (cdsCamposAreaRelatorio.First(); !cdsCamposAreaRelatorio.Eof(); cdsCamposAreaRelatorio.Next()) {
      const TClientDataSet& C = cdsCamposAreaRelatorio;
      TItem I;
      I.NomeCampo = Utf8::Apara(CampoTexto(C, "NOMECAMPO"));
      I.TextoFixo = CampoTexto(C, "TEXTOFIXO");
      I.Calculado = CampoTexto(C, "CALCULADONUMERICO");
      I.Linha = CampoInteiro(C, "LINHA");
      I.Coluna = CampoInteiro(C, "COLUNA");
      I.PosicaoInicial = CampoInteiro(C, "POSICAOINICIAL");
      I.PosicaoFinal = CampoInteiro(C, "POSICAOFINAL");
      I.Inteiros = CampoInteiro(C, "INTEIROS");
      I.Decimais = CampoInteiro(C, "DECIMAIS");
      I.SeparadorMilhar = CampoSim(C, "SEPARADORMILHAR");
      I.ZerosAEsquerda = CampoSim(C, "ZEROSAESQUERDA");
      I.Ano4Digitos = CampoSim(C, "ANO4DIGITOS");
      A.Itens.push_back(std::move(I));
    }
    FAreas.push_back(std::move(A));
  }
  FOrdens.clear();
  for (cdsOrdemRelatorio.First(); !cdsOrdemRelatorio.Eof(); cdsOrdemRelatorio.Next()) {
    TOrdem O;
    O.Pk = CampoInteiro(cdsOrdemRelatorio, "PK");
    O.Ordem = CampoInteiro(cdsOrdemRelatorio, "ORDEM");
    O.NomeCampo = Utf8::Apara(CampoTexto(cdsOrdemRelatorio, "NOMECAMPO"));
    O.Calculado = CampoTexto(cdsOrdemRelatorio, "CALCULADO");
    O.Quebra = CampoSim(cdsOrdemRelatorio, "QUEBRA");
    O.Descendente = CampoSim(cdsOrdemRelatorio, "DESCENDENTE");
    FOrdens.push_back(std::move(O));
  }
}

void TDMGeradorRelatorios::RelGeradorBeforeReset(bool& lInterrompe) {
  lInterrompe = false;
  RelGerador.NomeFilaImpressao = CampoTexto(cdsLayOutCustomizado, "DESCRICAO");
  RelGerador.TextoCabecalhoEmpresa =
      CampoTexto(cdsLayOutCustomizado, "CODIGO") + " - " + CampoTexto(cdsLayOutCustomizado, "DESCRICAO");
  TParams Ligados;
  // Run here for its typed parameters and its checks, so a bad value stops the report before the
  // data is requested. The returned select is not used; the request below carries the layout's
  // key.
  LigaParametrosRelatorio(CampoTexto(cdsLayOutCustomizado, "TEXTOSQL"),
                          Parametros ? *Parametros : std::vector<std::string>{}, Ligados);

  TKvClientDataSet& T = cdsTodosCamposRelatorio;
  T.Close();
  T.RemoteServer = KvAmbiente().RemoteServer;
  T.FetchParams();
  if (TParam* P = T.Params.FindParam("PK")) P->Value = TValor::Inteiro32(PkLayout);
  if (!T.AbreAtivo()) throw EGerador("cdsTodosCamposRelatorio não pode ser aberto.");

  FAcumuladores.clear();
  TClientDataSet& A = cdsTodosAcumuladoresRelatorio;
  for (A.First(); !A.Eof(); A.Next()) {
    TAcumulador Ac;
    Ac.Pk = CampoInteiro(A, "PK");
    Ac.Area = CampoInteiro(A, "FK_AREASRELATORIO");
    Ac.Tipo = CampoInteiro(A, "FK_TIPOCAMPORESUMO");
    Ac.AreaAReinicializar = CampoInteiro(A, "FK_AREAAREINICIALIZAR");
    Ac.Nome = Utf8::Apara(CampoTexto(A, "NOME"));
    Ac.Expressao = CampoTexto(A, "EXPRESSAOAACUMULAR");
    FAcumuladores.push_back(std::move(Ac));
  }
  // Ordered by name without regard to case. Accumulators with equal names keep the order read, and
  // ResolveIdentificador takes the first.
  std::stable_sort(FAcumuladores.begin(), FAcumuladores.end(), [](const TAcumulador& X, const TAcumulador& Y) {
    return Utf8::Maiusculas(X.Nome) < Utf8::Maiusculas(Y.Nome);
  });

  cdsRelatorio.Close();
  cdsRelatorio.RemoteServer = KvAmbiente().RemoteServer;
  // ListaCamposReferenciados reads the sort entries and both field datasets, so it needs
  // cdsTodosCamposRelatorio already open.
  cdsRelatorio.CommandText = CodificaPedidoLayout({TTipoLayout::Relatorio, PkLayout, ListaCamposReferenciados()});
  cdsRelatorio.Params = Ligados;
  // Adds the calculated sort fields, which have to be in place before the dataset opens and
  // computes them.
  MontaIndiceRelatorio();
  // The server's refusal (the layout's right, its select) reaches the caller with its message.
  std::string Falha;
  ExecutaAguardandoMetodo(FOwner, "Lendo dados do relatório.", [this, &Falha] {
    try {
      cdsRelatorio.Open();
    } catch (const std::exception& E) {
      // Kept as text and thrown again after the wait ends, so the exception does not pass through
      // ExecutaAguardandoMetodo. An empty message is still caught by the Active test below.
      Falha = E.what();
    }
  });
  if (!Falha.empty()) throw EGerador(Falha);
  if (!cdsRelatorio.Active()) throw EGerador("cdsRelatorio não pode ser aberto.");
  if (cdsRelatorio.IsEmpty()) throw EGerador("Resultado de relatorio localizado está vazio.");
  // Keeps the field pointers so later calculations need no search by name. While the dataset is
  // opening they are null, and cdsRelatorioCalcFields looks the fields up instead.
  for (TCampoCalculado& C : FCamposCalculados) C.Campo = cdsRelatorio.FindField(C.Nome);
}

void TDMGeradorRelatorios::RelGeradorAfterReset() {
  TKvPrinter& P = ObtemImpressora();
  const bool Compactado = CampoSim(cdsLayOutCustomizado, "IMPRIMECOMPACTADO");
  RelGerador.Relatorio132Colunas = Compactado;
  RelGerador.Compacta = Compactado;
  const bool Paisagem = CampoSim(cdsLayOutCustomizado, "PAISAGEM");
  RelGerador.Paisagem = Paisagem;
  RelGerador.LinhaRodape = static_cast<std::uint16_t>(Paisagem ? LinhasPaginaPaisagem : LinhasPaginaRetrato);
  P.Paisagem = Paisagem;
  P.LinhasPorPagina = Paisagem ? LinhasPaginaPaisagem : LinhasPaginaRetrato;
  const int LinhasPorPolegada = CampoInteiro(cdsLayOutCustomizado, "LINHASPORPOLEGADA");
  // Six lines per inch must be asked for explicitly; another value, including 0 for an unset
  // field, gives eight.
  if (LinhasPorPolegada == 6)
    P.SeisLinhasPorPolegada();
  else
    P.OitoLinhasPorPolegada();
  if (P.UsaMotorRelatorio())
    TKvRave::Obtem().DefinePagina(Paisagem, P.LinhasPorPagina, LinhasPorPolegada == 6 ? 6 : 8);
}

std::string TDMGeradorRelatorios::Avalia(const std::string& Formula) {
  return FInterpretador.AvaliaComMetodo(Formula, [this](const std::string& N) { return ResolveIdentificador(N); });
}

std::string TDMGeradorRelatorios::ResolveIdentificador(const std::string& Nome) {
  std::string Valor;
  // A field of the current row takes precedence over an accumulator of the same name. A name that
  // is neither gives "0", so the formula still evaluates.
  if (ValorCampoParaFormula(Nome, cdsRelatorio, Valor)) return Valor;
  for (const TAcumulador& A : FAcumuladores) {
    if (!Utf8::IguaisSemCaixa(A.Nome, Nome)) continue;
    // Type 1 is a sum, 2 a count and 3 an average: 30 accumulated over 4 rows gives 7.5. With no
    // rows counted the average is 0, which avoids a division by zero.
    switch (A.Tipo) {
      case 1: return FloatToTextoPonto(A.ValorAcumulado);
      case 2: return FloatToTextoPonto(A.Contagem);
      case 3: return FloatToTextoPonto(A.Contagem == 0 ? 0 : A.ValorAcumulado / A.Contagem);
      default: return "0";
    }
  }
  return "0";
}

std::vector<std::string> TDMGeradorRelatorios::ListaCamposReferenciados() {
  std::vector<std::string> Lista;
  TClientDataSet& C = cdsTodosCamposRelatorio;
  for (C.First(); !C.Eof(); C.Next()) {
    const std::string Nome = Utf8::Maiusculas(Utf8::Apara(CampoTexto(C, "NOMECAMPO")));
    // An item with a field name contributes that name alone; its formula is searched for
    // identifiers only when the name is blank.
    if (!Nome.empty())
      Lista.push_back(Nome);
    else
      FInterpretador.ListaIdentificadores(CampoTexto(C, "CALCULADONUMERICO"), Lista);
  }
  for (const TOrdem& O : FOrdens)
    if (!O.NomeCampo.empty()) Lista.push_back(Utf8::Maiusculas(O.NomeCampo));
  TClientDataSet& A = cdsTodosAcumuladoresRelatorio;
  for (A.First(); !A.Eof(); A.Next()) FInterpretador.ListaIdentificadores(CampoTexto(A, "EXPRESSAOAACUMULAR"), Lista);
  // std::unique removes only neighbouring duplicates, so the list has to be sorted first.
  std::sort(Lista.begin(), Lista.end());
  Lista.erase(std::unique(Lista.begin(), Lista.end()), Lista.end());
  return Lista;
}

// ---- Sorting

void TDMGeradorRelatorios::MontaIndiceRelatorio() {
  FIndice.clear();
  FCamposCalculados.clear();
  for (const TOrdem& O : FOrdens) {
    std::string Nome = O.NomeCampo;
    // A plain ascending field is indexed directly; a descending or formula entry needs a
    // calculated text field. Sorting by CIDADE and then by VALOR descending, with key 7, gives the
    // index "CIDADE;FieldCalculado7" and the formula "Descend(VALOR)".
    if (O.Descendente || !O.Calculado.empty()) {
      Nome = "FieldCalculado" + std::to_string(O.Pk);
      const std::string Formula =
          O.Descendente ? "Descend(" + (O.Calculado.empty() ? O.NomeCampo : O.Calculado) + ")" : O.Calculado;
      if (!cdsRelatorio.FindField(Nome)) cdsRelatorio.CriaCampo(Nome, TFieldType::ftString, TFieldKind::fkInternalCalc, 500);
      FCamposCalculados.push_back({Nome, Formula, nullptr});
    }
    if (!FIndice.empty()) FIndice += ";";
    FIndice += Nome;
  }
}

void TDMGeradorRelatorios::cdsRelatorioCalcFields(TClientDataSet& DataSet) {
  // The sort fields are internally calculated, so they are filled in that state alone and other
  // calculation passes leave them as they are.
  if (DataSet.State() != TDataSetState::dsInternalCalc) return;
  for (TCampoCalculado& C : FCamposCalculados) {
    TField* Campo = C.Campo ? C.Campo : DataSet.FindField(C.Nome);
    if (Campo) Campo->SetAsString(Avalia(C.Formula));
  }
}

// ---- Body

const TDMGeradorRelatorios::TArea* TDMGeradorRelatorios::ProcuraArea(int Tipo, int OrdemQuebra) const {
  // An OrdemQuebra of 0 accepts the first area of the type, whatever its break. The pointer refers
  // into FAreas and holds until LeLayout fills that list again.
  for (const TArea& A : FAreas)
    if (A.Tipo == Tipo && (OrdemQuebra == 0 || A.OrdemQuebra == OrdemQuebra)) return &A;
  return nullptr;
}

void TDMGeradorRelatorios::MontaQuebras() {
  FChavesQuebra.clear();
  FOrdensQuebra.clear();
  std::string Chave;
  for (const TOrdem& O : FOrdens) {
    // Each break's key includes the sort entries before it. With REGIAO breaking, CIDADE not
    // breaking and CLIENTE breaking, the keys are "REGIAO" and "REGIAO;CIDADE;CLIENTE", so a new
    // region also ends the customer group.
    if (!Chave.empty()) Chave += ";";
    Chave += O.NomeCampo.empty() ? O.Calculado : O.NomeCampo;
    if (O.Quebra) {
      FChavesQuebra.push_back(Chave);
      // Stays parallel to FChavesQuebra: the same position gives a level's key and the order
      // number by which its areas are found.
      FOrdensQuebra.push_back(O.Ordem);
    }
  }
}

void TDMGeradorRelatorios::RelGeradorRotinaImpressao() {
  const TArea* Rodape = ProcuraArea(6);
  // The footer's height is needed before the first area, since PosicionaArea reserves it on each
  // page.
  FAlturaRodape = Rodape ? Rodape->AlturaLinha : 0;
  for (TAcumulador& A : FAcumuladores) A.ValorAcumulado = A.Contagem = 0;
  MontaQuebras();
  // Rows of one group have to be consecutive, because a change of key is what ends a group.
  cdsRelatorio.SetIndexFieldNames(FIndice);
  cdsRelatorio.First();
  const TArea* Detalhe = ProcuraArea(4);
  while (!cdsRelatorio.Eof() && !KvAmbiente().ImpressaoCancelada) {
    if (!FChavesQuebra.empty()) {
      // ProcessaQuebra moves past the rows of its group, so there is no Next on this path.
      ProcessaQuebra(1);
    } else {
      if (Detalhe) ImprimeArea(*Detalhe);
      cdsRelatorio.Next();
    }
  }
  for (const TArea& A : FAreas)
    if (A.Tipo == 7) ImprimeArea(A);
}

std::string TDMGeradorRelatorios::ValorChaveQuebra(size_t Nivel) {
  std::string Valor;
  const std::string& Chave = FChavesQuebra[Nivel - 1];
  size_t Inicio = 0;
  for (bool Primeiro = true;; Primeiro = false) {
    const size_t Fim = Chave.find(';', Inicio);
    const std::string Parte = Chave.substr(Inicio, Fim == std::string::npos ? std::string::npos : Fim - Inicio);
    if (!Primeiro) Valor += SeparadorChave;
    // A part that is not a field of the data is evaluated as a formula. For the key
    // "REGIAO;CIDADE" the two values are joined with SeparadorChave between them.
    const TField* Campo = cdsRelatorio.FindField(Parte);
    Valor += Campo ? Campo->AsString() : Avalia(Parte);
    if (Fim == std::string::npos) break;
    Inicio = Fim + 1;
  }
  return Valor;
}

// A level without a break-start area prints its rows as any other level; a
// break-start area suppressed as empty passes over its row.
void TDMGeradorRelatorios::ProcessaQuebra(size_t Nivel) {
  const int Ordem = FOrdensQuebra[Nivel - 1];
  if (const TArea* Inicio = ProcuraArea(3, Ordem); Inicio && !ImprimeArea(*Inicio)) {
    cdsRelatorio.Next();
    return;
  }
  // Taken from the group's first row; the loop runs while later rows give the same text.
  const std::string Chave = ValorChaveQuebra(Nivel);
  const TArea* Detalhe = ProcuraArea(4);
  while (!cdsRelatorio.Eof() && !KvAmbiente().ImpressaoCancelada && ValorChaveQuebra(Nivel) == Chave) {
    // Outer levels hand the rows to the next level; only the innermost prints details and
    // advances. An inner group cannot run past this one, because its key contains this level's
    // key.
    if (Nivel < FChavesQuebra.size()) {
      ProcessaQuebra(Nivel + 1);
    } else {
      if (Detalhe) ImprimeArea(*Detalhe);
      cdsRelatorio.Next();
    }
  }
  if (const TArea* Fim = ProcuraArea(5, Ordem)) {
    // The loop stopped on the first row of the next group, so it steps back for the end area to
    // show the finished group's values; the Next below returns to that row. At the end of the data
    // the cursor already stands on the last row.
    if (!cdsRelatorio.Eof()) cdsRelatorio.Prior();
    ImprimeArea(*Fim);
    cdsRelatorio.Next();
  }
}

bool TDMGeradorRelatorios::ImprimeArea(const TArea& Area) {
  // A suppressed area changes no accumulator and prints nothing. The false answer makes
  // ProcessaQuebra skip the row.
  if (Area.InibeSeCamposVazios && AreaVazia(Area)) return false;
  // Resetting comes before accumulating, so an accumulator tied to this area for both starts again
  // and still counts the current row.
  for (TAcumulador& A : FAcumuladores)
    if (A.AreaAReinicializar == Area.Pk) A.ValorAcumulado = A.Contagem = 0;
  for (TAcumulador& A : FAcumuladores) {
    if (A.Area != Area.Pk) continue;
    // An average needs both the sum and the count, hence type 3 in the two tests.
    if (A.Tipo == 1 || A.Tipo == 3) A.ValorAcumulado += static_cast<double>(StrToNumero(Avalia(A.Expressao)));
    if (A.Tipo == 2 || A.Tipo == 3) A.Contagem += 1;
  }
  PosicionaArea(Area);
  return true;
}

void TDMGeradorRelatorios::PosicionaArea(const TArea& Area) {
  TKvPrinter& P = ObtemImpressora();
  const int Altura = Area.AlturaLinha;
  // The whole height is reserved just for the move to the area's first line; it is cleared before
  // the fields are printed.
  RelGerador.LinhasAReservar = static_cast<std::uint16_t>(std::max(Altura, 0));
  // While the footer itself prints, the reserve stays at the 0 set by RelGeradorRodapeUsuario,
  // which lets the footer use the reserved lines.
  if (!FNoRodape) RelGerador.LinhasResevarRodape = static_cast<std::uint16_t>(FAlturaRodape);
  // Something printed on the page: line 0 is the first line of an export,
  // which has no standard header.
  const bool PaginaIniciada = P.LinhaAtual() != 0 || P.ColunaAtual() != 0;
  // A new line starts when the same area repeats, when the type goes backwards, or when the area
  // asks for it. Otherwise the area continues on the current line, as a first detail of type 4
  // does after a header of type 2.
  if (PaginaIniciada && Altura != 0 &&
      (Area.Pk == FUltimaArea || Area.Tipo < FUltimoTipo || Area.IniciaAreaEmNovaLinha))
    P.AvancaLinhas(1, false);
  FUltimaArea = Area.Pk;
  FUltimoTipo = Area.Tipo;
  // Read after the advance, which may have moved to another page. Item lines are counted from
  // here.
  FLinhaBase = P.LinhaAtual();
  RelGerador.LinhasAReservar = 0;
  ImprimeCamposArea(Area);
  // Stops at a page end: the rest of the area's height is not carried over.
  const int Pagina = P.PaginaAtual();
  while (Altura > 0 && P.LinhaAtual() < FLinhaBase + Altura - 1 && P.PaginaAtual() == Pagina) {
    RelGerador.LinhasAReservar = 0;
    if (!FNoRodape) RelGerador.LinhasResevarRodape = static_cast<std::uint16_t>(FAlturaRodape);
    P.AvancaLinhas(1, false);
  }
}

void TDMGeradorRelatorios::ImprimeCamposArea(const TArea& Area) {
  if (Area.Itens.empty()) return;
  TKvPrinter& P = ObtemImpressora();
  const int Primeira = FLinhaBase + Area.Itens.front().Linha - 1;
  // Prints an empty text to move to the first item's line before any field, so that a page change
  // happens here and the new position can be read.
  P.ImprimeNaPosicao(static_cast<std::uint16_t>(std::max(Primeira, 0)), static_cast<std::uint16_t>(P.ColunaAtual()),
                     false, "");
  if (P.LinhaAtual() != Primeira) FLinhaBase = P.LinhaAtual();
  for (const TItem& Item : Area.Itens) {
    const int Antes = P.LinhaAtual();
    ImprimeCampo(Item, FLinhaBase + Item.Linha - 1);
    if (P.LinhaAtual() != Antes) FLinhaBase = P.LinhaAtual() - Item.Linha + 1;
  }
}

std::string TDMGeradorRelatorios::FormataNumero(const TItem& Item, long double Valor) const {
  // Counts the decimal point too: 5 integers and 2 decimals give a width of 8. With no integers
  // set, 16 are assumed.
  const int Largura = (Item.Inteiros == 0 ? 16 : Item.Inteiros) + Item.Decimais + (Item.Decimais > 0 ? 1 : 0);
  std::string T;
  // The thousands separator takes precedence over leading zeros when an item has both. The
  // character range is cut after formatting, so it counts positions in the padded text.
  if (Item.SeparadorMilhar)
    T = StrPicture(Largura, Item.Decimais, Valor);
  else if (Item.ZerosAEsquerda)
    T = StrZero(Largura, Item.Decimais, Valor);
  else
    T = Str(Largura, Item.Decimais, true, Valor);
  return Faixa(T, Item.PosicaoInicial, Item.PosicaoFinal);
}

void TDMGeradorRelatorios::ImprimeCampo(const TItem& Item, int Linha) {
  std::string T;
  // Fixed text comes before a formula, and a formula before a field. An item whose field is absent
  // from the data prints an empty text.
  if (!Item.TextoFixo.empty()) {
    T = Item.TextoFixo;
  } else if (!Item.Calculado.empty()) {
    const std::string R = Avalia(Item.Calculado);
    // A formula's result has no declared type, so its form decides: quoted text loses its quotes,
    // a number takes the item's number format, and anything else prints as it came.
    if (TKvInterpretador::EhTextoEntreAspas(R))
      T = Faixa(TKvInterpretador::TiraAspas(R), Item.PosicaoInicial, Item.PosicaoFinal);
    else if (EhNumeroValido(R, "."))
      T = FormataNumero(Item, StrToNumero(R));
    else
      T = Faixa(R, Item.PosicaoInicial, Item.PosicaoFinal);
  } else if (!Item.NomeCampo.empty()) {
    if (const TField* F = cdsRelatorio.FindField(Item.NomeCampo)) {
      const TFieldType Tipo = F->DataType();
      if (TipoCampoNumerico(Tipo)) {
        // A null number prints as a formatted 0, not as a blank.
        T = FormataNumero(Item, F->IsNull() ? 0 : F->AsFloat());
      } else if (Tipo == TFieldType::ftDate) {
        T = DataParaTexto(Item.Ano4Digitos, F->IsNull() ? DataNula() : F->AsDateTime());
      } else if (Tipo == TFieldType::ftTime) {
        T = F->IsNull() ? std::string() : FormatDateTime("hh:nn:ss", F->AsDateTime());
      } else if (Tipo == TFieldType::ftDateTime) {
        const TDateTime Valor = F->IsNull() ? 0 : F->AsDateTime();
        // The whole part of the value is the day. When it is 0, as for a null, only the time is
        // shown.
        T = std::trunc(Valor) != 0 ? DataParaTexto(Item.Ano4Digitos, std::trunc(Valor))
                                   : FormatDateTime("hh:nn:ss", Valor);
      } else {
        T = Faixa(F->AsString(), Item.PosicaoInicial, Item.PosicaoFinal);
      }
    }
  }
  // Columns are numbered from 1 in the layout and from 0 in the printer. The lower limit of 0
  // matters because -1 converted to 16 unsigned bits would become 65535. Control characters are
  // removed last, from the final text.
  ObtemImpressora().ImprimeNaPosicao(static_cast<std::uint16_t>(std::max(Linha, 0)),
                                     static_cast<std::uint16_t>(std::max(Item.Coluna - 1, 0)), false,
                                     SemControles(TiraAcento(T)));
}

bool TDMGeradorRelatorios::AreaVazia(const TArea& Area) {
  std::vector<const TItem*> Simples, Formulas;
  for (const TItem& I : Area.Itens) {
    if (!I.NomeCampo.empty())
      Simples.push_back(&I);
    else if (!I.Calculado.empty())
      Formulas.push_back(&I);
  }
  // An area without field items is not considered empty, even if all its formulas give 0.
  if (Simples.empty()) return false;
  for (const TItem* I : Simples) {
    if (const TField* F = cdsRelatorio.FindField(I->NomeCampo)) {
      // For a field of the data only null counts as empty; a stored 0 keeps the area. A name
      // resolved otherwise, such as an accumulator, counts as empty at 0.
      if (!F->IsNull()) return false;
    } else if (!ValorVazio(ResolveIdentificador(I->NomeCampo))) {
      return false;
    }
  }
  for (const TItem* I : Formulas)
    if (!ValorVazio(Avalia(I->Calculado))) return false;
  return true;
}

// ---- Page events

void TDMGeradorRelatorios::RelGeradorCabecalhoUsuario() {
  // The type 1 area prints on the first page alone, above the type 2 area that is printed on each
  // page.
  if (ObtemImpressora().PaginaAtual() == 1)
    if (const TArea* A = ProcuraArea(1)) ImprimeArea(*A);
  if (const TArea* A = ProcuraArea(2)) ImprimeArea(*A);
}

void TDMGeradorRelatorios::RelGeradorRodapeUsuario() {
  // Printing the footer can itself reach a page end and call this again; the flag stops that
  // recursion.
  if (FNoRodape) return;
  const TArea* A = ProcuraArea(6);
  if (!A) return;
  FNoRodape = true;
  const std::uint16_t Reserva = RelGerador.LinhasResevarRodape;
  // The reserved lines are the ones the footer is about to fill, so the reserve is lifted while it
  // prints. It is put back on both exits, together with the flag; otherwise later pages would have
  // no footer.
  RelGerador.LinhasResevarRodape = 0;
  try {
    ImprimeArea(*A);
  } catch (...) {
    RelGerador.LinhasResevarRodape = Reserva;
    FNoRodape = false;
    throw;
  }
  RelGerador.LinhasResevarRodape = Reserva;
  FNoRodape = false;
}
