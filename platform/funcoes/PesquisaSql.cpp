/*
 * Turns a provider's select and a search request into the SQL to run, with the values kept apart
 * as named parameters. MontaSelectPesquisa checks the request, gathers the listed items and the
 * user fields, and then builds a first or last key, a plain list or a filtered search. For the
 * search, each filter becomes a clause, the filter expression arranges the clauses, and the
 * resulting condition is spliced into the query. A WITH clause is taken off before the select is
 * cut up and put back in front of the result. The SQL helpers give 1-based character positions
 * while std::string counts bytes, so offsets are converted before mixing the two.
 */
#include "platform/funcoes/PesquisaSql.h"

#include <algorithm>
#include <cctype>

#include "platform/base/Texto.h"
#include "platform/data/Params.h"
#include "platform/funcoes/LibFuncoesSql.h"

namespace {

constexpr size_t TamanhoToken = 10;  // "[Filtro01]"

// Being noreturn, it lets callers use a pointer or iterator right after "if (!C) Recusa(...)"
// without another test.
[[noreturn]] void Recusa(const std::string& Motivo) { throw EPedidoPesquisa("Pesquisa recusada: " + Motivo + "."); }

// The select item without its alias: before the first " AS " outside parentheses.
std::string SemAlias(const std::string& Item) {
  const std::string Mascarado = Utf8::Maiusculas(MascaraParenteses(Item));
  const size_t As = Mascarado.find(" AS ");
  if (As == std::string::npos) return Item;
  // The characters before " AS " are counted in the masked copy and as many are taken from Item,
  // so the copy has to match Item character for character, not byte for byte.
  return Utf8::Apara(Utf8::Copia(Item, 0, Utf8::Tamanho(Mascarado.substr(0, As))));
}

// The same, after the last " AS " outside parentheses (a cast holds one inside).
std::string SemAliasFinal(const std::string& Expressao) {
  // For "Cast(X as Integer) as N" the inner " as " lies at level 1 and is passed over; the outer
  // one is found at byte 18, which leaves "Cast(X as Integer)".
  const std::string Maiusculas = Utf8::Maiusculas(Expressao);
  size_t Alias = std::string::npos;
  int Nivel = 0;
  for (size_t I = 0; I < Maiusculas.size(); ++I) {
    if (Maiusculas[I] == '(') ++Nivel;
    if (Maiusculas[I] == ')') --Nivel;
    if (Nivel == 0 && Maiusculas.compare(I, 4, " AS ") == 0) Alias = I;
  }
  return Alias == std::string::npos ? Expressao : Expressao.substr(0, Alias);
}

// String literals' contents become "#", byte for byte, so that words inside
// them are never found; comments and quoted names stay as they are.
std::string MascaraLiterais(std::string Sql) {
  for (size_t I = 0; I < Sql.size();) {
    // Comments and quoted names are jumped over whole, because an apostrophe inside one would
    // otherwise open a literal and mask real SQL after it. One that is not closed runs to the end
    // of the text.
    if (Sql.compare(I, 2, "/*") == 0) {
      const size_t Fim = Sql.find("*/", I + 2);
      I = Fim == std::string::npos ? Sql.size() : Fim + 2;
    } else if (Sql[I] == '"') {
      const size_t Fim = Sql.find('"', I + 1);
      I = Fim == std::string::npos ? Sql.size() : Fim + 1;
    } else if (Sql[I] == '\'') {
      size_t J = I + 1;
      for (; J < Sql.size(); ++J) {
        if (Sql[J] != '\'') {
          // The delimiting quotes stay and a doubled quote counts as content: 'D''A' becomes
          // '####'. As the length in bytes is kept, a byte offset found in the mask also fits the
          // original; a character position does not, since a two-byte letter turns into two "#".
          Sql[J] = '#';
        } else if (J + 1 < Sql.size() && Sql[J + 1] == '\'') {
          Sql[J] = Sql[J + 1] = '#';
          ++J;
        } else {
          break;
        }
      }
      I = J + 1;
    } else {
      ++I;
    }
  }
  return Sql;
}

// The byte offset of a 1-based character position.
size_t Byte(const std::string& Texto, int Posicao) {
  return Utf8::Copia(Texto, 0, static_cast<size_t>(Posicao - 1)).size();
}

// The reader of the filter expression.
class TLeitorExpressao {
public:
  TLeitorExpressao(const std::string& Texto, const std::vector<std::string>& Clausulas)
      : FTexto(Texto), FClausulas(Clausulas) {}

  std::optional<std::string> Le() {
    if (!Separa() || FTokens.empty()) return std::nullopt;
    std::string Saida;
    // Tokens left over mean a malformed expression: "[Filtro01] [Filtro02]" stops after the first
    // filter and is refused.
    if (!Expressao(Saida) || FPos != FTokens.size()) return std::nullopt;
    return Saida;
  }

private:
  enum class TTipo { Filtro, E, Ou, Nao, Abre, Fecha };
  struct TToken {
    TTipo Tipo;
    // Index into FClausulas, counted from 0; it has a meaning for the Filtro type alone.
    size_t Filtro = 0;
  };

  bool Separa() {
    for (size_t I = 0; I < FTexto.size();) {
      const char C = FTexto[I];
      if (C == ' ' || C == '\t' || C == '\r' || C == '\n') {
        ++I;
      } else if (C == '(' || C == ')') {
        FTokens.push_back({C == '(' ? TTipo::Abre : TTipo::Fecha});
        ++I;
      } else if (C == '[') {
        const std::string T = FTexto.substr(I, TamanhoToken);
        // The length is tested first because substr gives a shorter piece near the end of the
        // text, and the digits are then read at fixed places 7 and 8.
        if (T.size() != TamanhoToken || !Utf8::IguaisSemCaixa(T.substr(0, 7), "[Filtro") ||
            !std::isdigit(static_cast<unsigned char>(T[7])) || !std::isdigit(static_cast<unsigned char>(T[8])) ||
            T[9] != ']')
          return false;
        const int Numero = (T[7] - '0') * 10 + (T[8] - '0');
        // With two clauses, "[Filtro01]" and "[Filtro02]" map to indexes 0 and 1, while
        // "[Filtro00]" and "[Filtro03]" refuse the whole expression. Two digits allow at most 99
        // filters.
        if (Numero < 1 || static_cast<size_t>(Numero) > FClausulas.size()) return false;
        FTokens.push_back({TTipo::Filtro, static_cast<size_t>(Numero - 1)});
        I += T.size();
      } else if (std::isalpha(static_cast<unsigned char>(C))) {
        size_t Fim = I;
        while (Fim < FTexto.size() && std::isalpha(static_cast<unsigned char>(FTexto[Fim]))) ++Fim;
        const std::string Palavra = Utf8::Maiusculas(FTexto.substr(I, Fim - I));
        if (Palavra == "AND")
          FTokens.push_back({TTipo::E});
        else if (Palavra == "OR")
          FTokens.push_back({TTipo::Ou});
        else if (Palavra == "NOT")
          FTokens.push_back({TTipo::Nao});
        else
          return false;
        I = Fim;
      } else {
        return false;
      }
    }
    return true;
  }

  bool Tem(TTipo Tipo) const { return FPos < FTokens.size() && FTokens[FPos].Tipo == Tipo; }

  // Expressao := Termo { (and | or) Termo }
  bool Expressao(std::string& Saida) {
    if (!Termo(Saida)) return false;
    while (Tem(TTipo::E) || Tem(TTipo::Ou)) {
      Saida += Tem(TTipo::E) ? " and " : " or ";
      ++FPos;
      if (!Termo(Saida)) return false;
    }
    return true;
  }

  // Termo := not Termo | "(" Expressao ")" | filter
  bool Termo(std::string& Saida) {
    // Each "not" and each parenthesis goes one level deeper, so this bounds the recursion. A
    // filter inside 63 parentheses is at level 64 and is still read; one more is refused. The
    // early exit leaves the counter raised, which does not matter because the whole reading fails
    // with it.
    if (++FProfundidade > 64) return false;
    const bool Lido = TermoEmNivel(Saida);
    --FProfundidade;
    return Lido;
  }

  bool TermoEmNivel(std::string& Saida) {
    if (Tem(TTipo::Nao)) {
      ++FPos;
      Saida += "not ";
      return Termo(Saida);
    }
    if (Tem(TTipo::Abre)) {
      ++FPos;
      Saida += "(";
      if (!Expressao(Saida) || !Tem(TTipo::Fecha)) return false;
      ++FPos;
      Saida += ")";
      return true;
    }
    if (!Tem(TTipo::Filtro)) return false;
    Saida += FClausulas[FTokens[FPos++].Filtro];
    return true;
  }

  const std::string& FTexto;
  const std::vector<std::string>& FClausulas;
  std::vector<TToken> FTokens;
  size_t FPos = 0;
  int FProfundidade = 0;
};

// Pads to two digits: 7 gives "07" and 12 gives "12".
std::string Dois(size_t N) { return (N < 10 ? "0" : "") + std::to_string(N); }

// A column of the request: a listed item (by its expression or name) or a user field.
struct TColunas {
  const std::vector<TColunaPesquisa>& Itens;
  std::vector<TColunaPesquisa> Extras;

  // An expression match wins over a name match and is tried on the listed items alone; user fields
  // are found by name. Entrada is compared as it comes, without trimming.
  const TColunaPesquisa* PorEntrada(const std::string& Entrada) const {
    for (const TColunaPesquisa& C : Itens)
      if (Utf8::IguaisSemCaixa(Utf8::Apara(C.Expressao), Entrada)) return &C;
    return PorNome(Entrada);
  }
  const TColunaPesquisa* PorNome(const std::string& Nome) const {
    // Itens come first, so a listed item hides a user field of the same name.
    for (const auto* Lista : {&Itens, &Extras})
      for (const TColunaPesquisa& C : *Lista)
        if (Utf8::IguaisSemCaixa(C.Nome, Nome)) return &C;
    return nullptr;
  }
  const TColunaPesquisa& Obrigatoria(const std::string& Entrada) const {
    const TColunaPesquisa* C = PorEntrada(Entrada);
    if (!C) Recusa("o campo " + Entrada + " não está na consulta");
    return *C;
  }
};

bool ExtraDe(const TColunas& Colunas, const TColunaPesquisa& C) {
  return std::any_of(Colunas.Extras.begin(), Colunas.Extras.end(), [&](const TColunaPesquisa& E) { return &E == &C; });
}

// Builds the condition of one filter and adds its value to R under Parametro. A text filter that
// ignores case gives, for example, "Upper(NOME) like :PesquisaFiltro01". The alias is cut from a
// listed item because a where clause needs the expression itself.
std::string Clausula(const TColunaPesquisa& C, bool Extra, const TFiltroPesquisa& F, const TParam* Valor,
                     const std::string& Parametro, TSelectPesquisa& R) {
  std::string Coluna = Extra ? C.Expressao : SemAlias(C.Expressao);
  // A date searched with "like" (modes 1 and 2) is handled as text; with the other modes it is
  // compared as a date.
  const bool ComoTexto =
      C.Tipo == TTipoColunaPesquisa::Texto || (C.Tipo == TTipoColunaPesquisa::Data && (F.Modo == 1 || F.Modo == 2));
  // The column alone is raised to upper case; the value is bound as it came.
  if (ComoTexto && F.IgnoraCaixa && C.Caracteres) Coluna = "Upper(" + Coluna + ")";
  const bool Vazio =
      !Valor || Valor->Value.EhNulo() || (Valor->Value.Tipo() == TTipoValor::Texto && Valor->Value.ComoTexto().empty());
  const std::string Marca = " :" + Parametro;
  // An empty value looks for missing content whatever the mode, so the operator table is not
  // consulted. A filter without a parameter (null Valor) counts as empty too.
  if (Vazio) {
    // A number or a date has no empty text: only its null is looked for.
    if (!ComoTexto) return "(" + Coluna + " is null )";
    R.Valores.emplace_back(Parametro, TValor::Texto(""));
    return "(" + Coluna + " =" + Marca + " or " + Coluna + " is null )";
  }
  static const char* const Operadores[] = {"=", "like", "like", "<>", ">", ">=", "<", "<="};
  R.Valores.emplace_back(Parametro, Valor->Value);
  // Modo is an index into the table and has to lie between 0 and 7. Text and dates in modes 1 and
  // 2 are ComoTexto, so the switch from "like" to "=" concerns numbers.
  const char* Operador = !ComoTexto && (F.Modo == 1 || F.Modo == 2) ? "=" : Operadores[F.Modo];
  return Coluna + " " + Operador + Marca;
}

// A subselect that fetches the user field's value for the current record of the outer query. It
// refers to the outer table as F.TabelaPai, so that query must know the table by this name. Param
// stands for the field's Pk and is bound by the caller.
std::string ExpressaoUsuario(const TFinalidadePesquisa& F, const TCampoUsuarioPesquisa& C, const std::string& Param) {
  std::string Valor;
  switch (C.Tipo) {
    case TTipoColunaPesquisa::Texto:
      // The size is at least 1 because a VarChar of length 0 is not valid SQL.
      Valor = "Cast(MD.Caracter as VarChar(" + std::to_string(std::max(1, C.Tamanho)) + "))";
      break;
    case TTipoColunaPesquisa::Numero: Valor = "MD.Numerico"; break;
    case TTipoColunaPesquisa::Data: Valor = "MD.Data"; break;
  }
  return "(Select " + Valor + " From " + F.TabelaMD + " MD where MD.FK_CamposMD = :" + Param + " and " + F.TabelaPai +
         ".Pk = MD." + F.FKPai + ")";
}

}  // namespace

std::optional<std::string> MontaExpressaoFiltros(const std::string& Expressao,
                                                 const std::vector<std::string>& Clausulas) {
  return TLeitorExpressao(Expressao, Clausulas).Le();
}

// Adds Condicao to the query's main where clause, or creates one. Words are searched in the masked
// copy and the cuts are made in the original, at byte offsets measured on the mask.
std::string JuntaCondicaoPesquisa(const std::string& Sql, const std::string& Condicao) {
  const std::string Mascarado = MascaraLiterais(Sql);
  const size_t From = Byte(Mascarado, PosicaoFrom(Mascarado));
  const std::string Cauda = Mascarado.substr(From);
  size_t Fim = Sql.size();
  // The condition must go before whichever of these clauses comes first. The search starts at the
  // main FROM, so the same words inside a select item are not met.
  for (const char* Palavra : {"GROUP BY", "ORDER BY", "PLAN"})
    if (const int P = PosicaoPalavraSql(Palavra, Cauda); P > 0) Fim = std::min(Fim, From + Byte(Cauda, P));
  const std::string Resto = Fim < Sql.size() ? " " + Sql.substr(Fim) : std::string();
  const std::string Corpo = Sql.substr(From, Fim - From);
  const std::string CorpoMascarado = Mascarado.substr(From, Fim - From);
  const int Where = PosicaoWhere(CorpoMascarado);
  if (Where == 0) return Sql.substr(0, From) + Utf8::Apara(Corpo) + " where " + Condicao + Resto;
  // The 5 is the length of "where". In "from T where A = 1" the word is at position 8, byte 7, so
  // the cut at 12 gives "from T where (Condicao) and (A = 1)". The parentheses keep an "or" on
  // either side from escaping the "and".
  const size_t InicioCondicao = Byte(CorpoMascarado, Where) + 5;
  return Sql.substr(0, From) + Corpo.substr(0, InicioCondicao) + " (" + Condicao + ") and (" +
         Utf8::Apara(Corpo.substr(InicioCondicao)) + ")" + Resto;
}

std::string AcrescentaCondicaoChave(const std::string& Sql, const std::string& ExpressaoChave,
                                    const std::string& Parametro) {
  const std::string Condicao = ExpressaoChave + " > :" + Parametro;
  int Fim = 0;
  for (const char* Palavra : {"GROUP BY", "ORDER BY", "PLAN"}) {
    const int P = PosicaoPalavraSql(Palavra, Sql);
    if (P > 0 && (Fim == 0 || P < Fim)) Fim = P;
  }
  // Fim is 1-based and 0 means that none of the words was found; then npos takes the whole text
  // and Depois stays empty.
  const size_t Corte = Fim > 0 ? static_cast<size_t>(Fim - 1) : std::string::npos;
  const std::string Antes = Utf8::Copia(Sql, 0, Corte);
  const std::string Depois = Fim > 0 ? " " + Utf8::Copia(Sql, Corte) : std::string();
  const int Where = PosicaoWhere(Antes);
  if (Where == 0) return Antes + " where " + Condicao + Depois;
  const size_t InicioCondicao = static_cast<size_t>(Where - 1) + 5;
  // The old condition is wrapped so that its "or" cannot let through records at or below the key.
  return Utf8::Copia(Antes, 0, InicioCondicao) + " (" + Utf8::Copia(Antes, InicioCondicao) + ") and " + Condicao +
         Depois;
}

// Selects the key of the first or last record in the order asked; the last is simply the first of
// the reversed order. CamposOrdem holds names separated by ";".
std::string MontaSelectPrimeiro(const std::string& Completo, bool Primeiro, const std::string& CamposOrdem) {
  const std::string With = ClausulaWith(Completo);
  const std::string Sql = Completo.substr(With.size());
  std::vector<std::string> Expressoes, Nomes;
  ListaCamposSelect(Sql, Expressoes, Nomes);
  std::string Chave;
  for (size_t I = 0; I < Nomes.size(); ++I)
    if (Utf8::IguaisSemCaixa(Nomes[I], "PK")) Chave = Expressoes[I];
  // The character at the end position is kept in Resto, because Chave is joined to it below
  // without a blank.
  std::string Resto = Utf8::Copia(Sql, static_cast<size_t>(FimCamposSelect(Sql)) - 1);
  // The query's own order gives way to the one asked.
  if (const int P = PosicaoPalavraSql("ORDER BY", MascaraParenteses(MascaraLiterais(Resto))); P > 0)
    Resto = Utf8::Copia(Resto, 0, static_cast<size_t>(P - 1));
  std::vector<std::string> Ordem;
  size_t Inicio = 0;
  while (Inicio <= CamposOrdem.size() && !CamposOrdem.empty()) {
    // The limit to size() matters: npos plus 1 would wrap to 0 and restart the loop forever. Empty
    // names, as after a final ";", are skipped.
    const size_t Fim = std::min(CamposOrdem.find(';', Inicio), CamposOrdem.size());
    const std::string Nome = Utf8::Apara(CamposOrdem.substr(Inicio, Fim - Inicio));
    if (!Nome.empty()) {
      std::string Expressao = Nome;
      for (size_t I = 0; I < Nomes.size(); ++I)
        if (Utf8::IguaisSemCaixa(Nomes[I], Nome)) Expressao = SemAliasFinal(Expressoes[I]);
      Ordem.push_back(Expressao);
    }
    Inicio = Fim + 1;
  }
  // Without sort fields the key orders, so that first and last differ.
  if (Ordem.empty()) Ordem.push_back(SemAliasFinal(Chave));
  std::string OrderBy;
  // Desc applies to a single field, so it is repeated: "A;B" for the last record gives "A Desc,B
  // Desc".
  for (const std::string& O : Ordem) OrderBy += (OrderBy.empty() ? "" : ",") + O + (Primeiro ? "" : " Desc");
  return With + OtimizaComandoSelect("Select First 1 " + Chave + Resto + " Order By " + OrderBy);
}

TTipoColunaPesquisa TipoColunaPesquisa(TFieldType Tipo) {
  switch (Tipo) {
    case TFieldType::ftSmallint:
    case TFieldType::ftInteger:
    case TFieldType::ftLargeint:
    case TFieldType::ftFloat:
    case TFieldType::ftCurrency:
    case TFieldType::ftBCD: return TTipoColunaPesquisa::Numero;
    case TFieldType::ftDate:
    case TFieldType::ftDateTime: return TTipoColunaPesquisa::Data;
    // Types not named above are searched as text.
    default: return TTipoColunaPesquisa::Texto;
  }
}

std::vector<TColunaPesquisa> ItensDaPesquisa(const std::string& SqlProvedor) {
  std::vector<std::string> Expressoes, Nomes;
  ListaCamposSelect(SqlProvedor.substr(ClausulaWith(SqlProvedor).size()), Expressoes, Nomes);
  std::vector<TColunaPesquisa> R;
  // Just the name and the expression are filled in; the type and the Caracteres flag keep their
  // defaults.
  for (size_t I = 0; I < Nomes.size(); ++I) R.push_back({Utf8::Maiusculas(Utf8::Apara(Nomes[I])), Expressoes[I]});
  return R;
}

std::optional<std::string> NomeDoItem(const std::vector<TColunaPesquisa>& Itens, const std::string& Entrada) {
  // The pointer outlives the temporary TColunas because Extras is empty and the match lies in the
  // caller's Itens.
  const TColunaPesquisa* C = TColunas{Itens, {}}.PorEntrada(Entrada);
  if (!C) return std::nullopt;
  return C->Nome;
}

TSelectPesquisa MontaSelectPesquisa(const std::string& SqlProvedor, const TPedidoPesquisa& P,
                                    const std::vector<TColunaPesquisa>& Itens,
                                    const std::optional<TFinalidadePesquisa>& Finalidade,
                                    const std::vector<TCampoUsuarioPesquisa>& CamposUsuario, const TParams& Filtros) {
  using TTipo = TPedidoPesquisa::TTipo;
  // Options that the chosen type would ignore are refused here, before anything is built.
  if (P.Tipo == TTipo::Campos) Recusa("a lista de campos não tem select");
  if (P.Tipo != TTipo::Pesquisa && (!P.Filtros.empty() || !P.Extras.empty() || P.Vazio))
    Recusa("filtros e campos do usuário só valem na pesquisa");
  if (P.Tipo != TTipo::Extremo && (!P.Ordem.empty() || P.Decrescente)) Recusa("a ordem só vale para o extremo");
  if (P.Tipo != TTipo::Lista && P.MaiorChave) Recusa("o limite da chave só vale para a lista");
  TSelectPesquisa R;
  // Our parameters' names start with a prefix that none of the query's does.
  std::string Prefixo = "Pesquisa";
  // A provider parameter "PesquisaData" turns the prefix into "KPesquisa". The loop ends at the
  // latest when the prefix is longer than the provider's longest name.
  const std::vector<std::string> Proprios = ParametrosDoSql(SqlProvedor);
  auto Conflita = [&] {
    return std::any_of(Proprios.begin(), Proprios.end(), [&](const std::string& N) {
      return Utf8::IguaisSemCaixa(Utf8::Copia(N, 0, Utf8::Tamanho(Prefixo)), Prefixo);
    });
  };
  while (Conflita()) Prefixo = "K" + Prefixo;

  TColunas Colunas{Itens, {}};
  for (const std::string& Nome : P.Extras) {
    const auto C = std::find_if(CamposUsuario.begin(), CamposUsuario.end(),
                                [&](const TCampoUsuarioPesquisa& U) { return Utf8::IguaisSemCaixa(U.Nome, Nome); });
    if (!Finalidade || C == CamposUsuario.end()) Recusa("o campo do usuário " + Nome + " não existe");
    const std::string Param = Prefixo + "Campo" + std::to_string(C->Pk);
    R.Valores.emplace_back(Param, TValor::Inteiro32(C->Pk));
    Colunas.Extras.push_back({Utf8::Maiusculas(C->Nome), ExpressaoUsuario(*Finalidade, *C, Param), C->Tipo,
                              C->Tipo == TTipoColunaPesquisa::Texto});
  }
  const TColunaPesquisa* Chave = Colunas.PorNome("PK");
  // The key has to be an item of the query; a user field named PK does not serve.
  if (!Chave || ExtraDe(Colunas, *Chave)) Recusa("a consulta não lista a chave PK");
  if (P.Tipo == TTipo::Extremo) {
    std::string Ordem;
    for (const std::string& Nome : P.Ordem) {
      const TColunaPesquisa* C = Colunas.PorNome(Nome);
      if (!C) Recusa("a ordem " + Nome + " não está na consulta");
      Ordem += (Ordem.empty() ? "" : ";") + C->Nome;
    }
    R.Sql = MontaSelectPrimeiro(SqlProvedor, !P.Decrescente, Ordem);
    return R;
  }

  // The key first, then the columns asked, and the company that the answer's check reads.
  std::vector<const TColunaPesquisa*> Escolhidas{Chave};
  auto Acrescenta = [&](const TColunaPesquisa* C) {
    // Compared by address, so a column asked twice, or the key asked again, is listed once.
    if (std::find(Escolhidas.begin(), Escolhidas.end(), C) == Escolhidas.end()) Escolhidas.push_back(C);
  };
  for (const std::string& Entrada : P.Campos) Acrescenta(&Colunas.Obrigatoria(Entrada));
  for (const TColunaPesquisa& C : Colunas.Extras) Acrescenta(&C);
  if (const TColunaPesquisa* Empresa = Colunas.PorNome("FK_EMPRESAS"); Empresa && !ExtraDe(Colunas, *Empresa))
    Acrescenta(Empresa);
  std::string Lista;
  // A user field gets its alias here; a listed item goes in as the provider wrote it.
  for (const TColunaPesquisa* C : Escolhidas)
    Lista += (Lista.empty() ? "" : ",") + (ExtraDe(Colunas, *C) ? C->Expressao + " as " + C->Nome : C->Expressao);

  const std::string With = ClausulaWith(SqlProvedor);
  const std::string Sql = SqlProvedor.substr(With.size());
  if (P.Tipo == TTipo::Lista) {
    std::string Select =
        OtimizaComandoSelect("Select " + Lista + " " + Utf8::Copia(Sql, static_cast<size_t>(FimCamposSelect(Sql))));
    if (P.MaiorChave) {
      const std::string Param = Prefixo + "MaiorChave";
      // The list goes on after the given key, which is itself left out.
      Select = AcrescentaCondicaoChave(Select, SemAlias(Chave->Expressao), Param);
      R.Valores.emplace_back(Param, TValor::Inteiro32(*P.MaiorChave));
    }
    R.Sql = With + Select;
    return R;
  }

  std::vector<std::string> Clausulas;
  for (size_t I = 0; I < P.Filtros.size(); ++I) {
    const TFiltroPesquisa& F = P.Filtros[I];
    const TColunaPesquisa* C = Colunas.PorNome(F.Campo);
    if (!C) Recusa("o campo " + F.Campo + " não está na consulta");
    // The value is read under the request's own parameter name and bound under a new one: the
    // first filter becomes "PesquisaFiltro01" with the usual prefix.
    Clausulas.push_back(Clausula(*C, ExtraDe(Colunas, *C), F, Filtros.FindParam(NomeParamFiltro(I)),
                                 Prefixo + "Filtro" + Dois(I + 1), R));
  }
  std::optional<std::string> Condicao;
  // A false condition keeps the columns but returns no rows. Without filters the expression is not
  // looked at, and the query runs with no added condition.
  if (P.Vazio)
    Condicao = "1 = 0";
  else if (!Clausulas.empty() && !(Condicao = MontaExpressaoFiltros(P.Expressao, Clausulas)))
    Recusa("a expressão dos filtros");
  const std::string Mascarado = MascaraLiterais(Sql);
  // Whatever stands before the first column is kept, unlike in the list, which starts again with a
  // plain "Select". The FROM offset is measured on the mask and then used on the original.
  std::string Select = Utf8::Apara(Utf8::Copia(Sql, 0, static_cast<size_t>(InicioCamposSelect(Sql) - 1))) + " " +
                       Lista + " " + Sql.substr(Byte(Mascarado, PosicaoFrom(Mascarado)));
  R.Sql = With + (Condicao ? JuntaCondicaoPesquisa(Select, *Condicao) : Select);
  return R;
}
