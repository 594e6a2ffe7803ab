/*
 * Reads and edits SELECT text by searching for words, without parsing it. The public functions
 * decode UTF-8 to char32_t, so that positions count characters, and leave the work to the helpers
 * of the unnamed namespace. Searches run on a masked copy that is as long as the text being cut,
 * so a position found in one is valid in the other; a change to a mask has to keep that length.
 * Comments are blanked before parentheses are paired, or a parenthesis in a comment would upset
 * the pairing. Commands that cannot be read end in EComandoSql.
 */
#include "platform/funcoes/LibFuncoesSql.h"

#include <algorithm>
#include <utility>

#include "platform/base/Texto.h"
#include "platform/funcoes/LibFuncoesTexto.h"

namespace {

using Texto32 = std::u32string;
constexpr size_t Nada = Texto32::npos;

Texto32 U32(const std::string& T) { return Utf8::ParaUtf32(T); }
std::string U8(const Texto32& T) { return Utf8::DeUtf32(T); }
// Index 0 becomes 1, which keeps a hit at the start apart from the 0 of "not found".
int PosicaoDe(size_t Indice) { return Indice == Nada ? 0 : static_cast<int>(Indice) + 1; }

bool EhIdentificador(char32_t C) {
  return (C >= U'0' && C <= U'9') || (C >= U'A' && C <= U'Z') || (C >= U'a' && C <= U'z') || C == U'_';
}
bool EhNumerico(char32_t C, bool AceitaPonto) { return (C >= U'0' && C <= U'9') || (AceitaPonto && C == U'.'); }
bool EhBranco(char32_t C) { return C == U' ' || C == U'\r' || C == U'\n'; }

// Finds the first character outside the class, from the left or, with Avante false, from the
// right; 0 when the text is empty or lies wholly inside the class.
template <class Classe>
int PrimeiraFora(const Texto32& T, bool Avante, Classe EhDaClasse) {
  if (Avante) {
    for (size_t I = 0; I < T.size(); ++I)
      if (!EhDaClasse(T[I])) return PosicaoDe(I);
    return 0;
  }
  for (size_t I = T.size(); I > 0; --I)
    if (!EhDaClasse(T[I - 1])) return PosicaoDe(I - 1);
  return 0;
}

// Changes one character for one, so a position found in the capitals holds in the text as given.
Texto32 Maiusculas(Texto32 T) {
  for (char32_t& C : T) C = Utf8::Maiuscula(C);
  return T;
}

// Cuts the characters below 33 from both ends, as Trim does.
Texto32 Apara(const Texto32& T) {
  size_t Inicio = 0, Fim = T.size();
  while (Inicio < Fim && T[Inicio] < 33) ++Inicio;
  while (Fim > Inicio && T[Fim - 1] < 33) --Fim;
  return T.substr(Inicio, Fim - Inicio);
}

Texto32 SemQuebras(Texto32 T) {
  for (char32_t& C : T)
    if (C == U'\r' || C == U'\n') C = U' ';
  return T;
}

int FimAlias(const Texto32& T) {
  for (size_t I = T.size(); I > 0; --I)
    if (EhIdentificador(T[I - 1])) return PosicaoDe(I - 1);
  return 0;
}

// The ends of the text count as separators. Palavra itself is not compared: the caller must have
// found it at Indice.
bool Isolada(const Texto32& Palavra, const Texto32& T, size_t Indice) {
  const size_t Depois = Indice + Palavra.size();
  return (Indice == 0 || !EhIdentificador(T[Indice - 1])) && (Depois >= T.size() || !EhIdentificador(T[Depois]));
}

// Goes on from I + 1 after a hit inside a longer word. In "DATA_FROM FROM X" the hit at index 5
// follows "_" and is refused, the one at index 10 stands alone, and the result is 11.
int PalavraEm(const Texto32& Palavra, const Texto32& T) {
  if (Palavra.empty()) return 0;
  const Texto32 P = Maiusculas(Palavra), M = Maiusculas(T);
  for (size_t I = M.find(P); I != Nada; I = M.find(P, I + 1))
    if (Isolada(P, M, I)) return PosicaoDe(I);
  return 0;
}

const char* const MensagemFimComentario = "Fim de comentário indefinido.";

Texto32 SemComentarios(Texto32 T) {
  for (size_t I = T.find(U"/*"); I != Nada; I = T.find(U"/*", I)) {
    const size_t Fim = T.find(U"*/", I + 2);
    if (Fim == Nada) throw EComandoSql(MensagemFimComentario);
    T.replace(I, Fim + 2 - I, Fim + 2 - I, U' ');
  }
  return T;
}

// Innermost pairs first: each ")" closes the nearest open "(" before it.
Texto32 Mascara(Texto32 T) {
  std::vector<size_t> Abertos;
  std::vector<std::pair<size_t, size_t>> Pares;
  for (size_t I = 0; I < T.size(); ++I) {
    if (T[I] == U'(') {
      Abertos.push_back(I);
    } else if (T[I] == U')') {
      if (Abertos.empty()) throw EComandoSql("Fecha parenteses sem a correspondente abertura");
      Pares.emplace_back(Abertos.back(), I);
      Abertos.pop_back();
    }
  }
  // Pares is in closing order, so an inner pair comes before the one around it and the outer fill
  // wipes the inner braces: "a(b(c)d)" ends as "a{", five blanks and "}".
  for (const auto& [Abre, Fecha] : Pares) {
    T.replace(Abre, Fecha - Abre + 1, Fecha - Abre + 1, U' ');
    T[Abre] = U'{';
    T[Fecha] = U'}';
  }
  return T;
}

// The result is a position in Sql itself. A word inside parentheses, such as the FROM of a
// subselect, is not found.
int PalavraSql(const Texto32& Palavra, const Texto32& Sql) { return PalavraEm(Palavra, Mascara(SemComentarios(Sql))); }

int InicioCampos(const Texto32& Sql) {
  const Texto32 T = Maiusculas(SemComentarios(Sql));
  const size_t Select = T.find(U"SELECT");
  if (Select == Nada) throw EComandoSql("Select não encontrado no comando.");
  for (size_t I = 0; I < Select; ++I)
    if (!EhBranco(T[I])) throw EComandoSql("Palavra irreconhecida antes do Select");
  const char* const SemCampos = "Campos não localizados.";
  const auto PrimeiroNaoBranco = [&](size_t Desde) {
    for (size_t I = Desde; I < T.size(); ++I)
      if (!EhBranco(T[I])) return I;
    throw EComandoSql(SemCampos);
  };
  size_t I = PrimeiroNaoBranco(Select + 6);
  if (I == Select + 6) throw EComandoSql("Expressao colada após \"SELECT\"");
  const size_t Depois = I + 8;
  if (T.compare(I, 8, U"DISTINCT") == 0 && (Depois >= T.size() || !EhIdentificador(T[Depois])))
    I = PrimeiroNaoBranco(Depois);
  return PosicaoDe(I);
}

// The blank before FROM still belongs to the range. In "SELECT A FROM T" FROM is at 10 and the
// result is 9.
int FimCampos(const Texto32& Sql) {
  const int From = PalavraSql(U"FROM", Sql);
  if (From == 0) throw EComandoSql("\"From\" não localizado no comando.");
  return From > 1 ? From - 1 : 1;
}

// The name is the last run of identifier characters. "p.valor Total" is cut after position 13, the
// last character outside the class is the blank at 8, and "Total" remains. Without an alias
// "p.valor" gives "valor", and a lone name gives itself, as Separador is 0.
Texto32 AliasCampo(const Texto32& Expressao) {
  const Texto32 Cortada = Expressao.substr(0, static_cast<size_t>(FimAlias(Expressao)));
  const int Separador = PrimeiraFora(Cortada, false, EhIdentificador);
  return Cortada.substr(static_cast<size_t>(Separador));
}

// The pieces of a text between the commas of its masked copy, trimmed.
std::vector<Texto32> SeparaNasVirgulas(const Texto32& T, const Texto32& Mascarado) {
  // Both texts must have the same length, since commas are found in one and the cuts made in the
  // other. Empty pieces are kept.
  std::vector<Texto32> R;
  size_t Inicio = 0;
  for (size_t I = Mascarado.find(U','); I != Nada; I = Mascarado.find(U',', Inicio)) {
    R.push_back(Apara(T.substr(Inicio, I - Inicio)));
    Inicio = I + 1;
  }
  R.push_back(Apara(T.substr(Inicio)));
  return R;
}

void ListaCampos(const Texto32& Sql, std::vector<Texto32>& Expressoes, std::vector<Texto32>& Nomes) {
  const Texto32 T = SemQuebras(SemComentarios(Sql));
  const int Inicio = InicioCampos(T), Fim = FimCampos(T);
  Expressoes.clear();
  Nomes.clear();
  // For "SELECT FROM T" Inicio is 8 and Fim is 7: there are no fields and both lists stay empty.
  if (Fim < Inicio) return;
  const Texto32 Lista = T.substr(static_cast<size_t>(Inicio - 1), static_cast<size_t>(Fim - Inicio + 1));
  // Masking hides the commas of function arguments: "A, SUM(B, C) X" gives two expressions, named
  // A and X.
  for (const Texto32& Expressao : SeparaNasVirgulas(Lista, Mascara(Lista))) {
    Expressoes.push_back(Expressao);
    Nomes.push_back(Apara(AliasCampo(Expressao)));
  }
}

// Whether Padrao occurs in T, a "?" of the pattern matching any character.
bool ContemComCuringa(const Texto32& T, const Texto32& Padrao) { return PosicaoTexto(U8(Padrao), U8(T), U'?') > 0; }

// Compares by exact case and without a word boundary, so "B." is also found in "AB.X"; in Otimiza
// such a match keeps a join. Ignorar is a 0-based index, and -1 ignores no entry.
bool AliasEmLista(const Texto32& Alias, int Ignorar, const std::vector<Texto32>& Lista) {
  const Texto32 Padrao = Alias + U'.';
  for (size_t I = 0; I < Lista.size(); ++I)
    if (static_cast<int>(I) != Ignorar && ContemComCuringa(Lista[I], Padrao)) return true;
  return false;
}

// Where a character of SQL text lies, for the routines that must not touch
// string literals, quoted names and comments.
enum class TRegiao { Codigo, Literal, NomeAspas, Comentario };

// The region of every character; a comment or quote left open runs to the end.
std::vector<TRegiao> Regioes(const Texto32& T) {
  std::vector<TRegiao> R(T.size(), TRegiao::Codigo);
  for (size_t I = 0; I < T.size();) {
    size_t Fim = I + 1;
    TRegiao Regiao = TRegiao::Codigo;
    if (T.compare(I, 2, U"/*") == 0) {
      Regiao = TRegiao::Comentario;
      const size_t F = T.find(U"*/", I + 2);
      Fim = F == Nada ? T.size() : F + 2;
    } else if (T[I] == U'\'' || T[I] == U'"') {
      // A doubled quote inside is one quote character of the text.
      Regiao = T[I] == U'\'' ? TRegiao::Literal : TRegiao::NomeAspas;
      // In 'a''b' the quotes at 2 and 3 are passed together, the one at 5 ends the loop and Fim
      // becomes 6. The min serves a quote left open, where Fim has already reached the size.
      Fim = I + 1;
      while (Fim < T.size() && !(T[Fim] == T[I] && (Fim + 1 >= T.size() || T[Fim + 1] != T[I])))
        Fim += T[Fim] == T[I] ? 2 : 1;
      Fim = std::min(Fim + 1, T.size());
    }
    for (size_t J = I; J < Fim; ++J) R[J] = Regiao;
    I = Fim;
  }
  return R;
}

// Two copies of a SELECT of the same length, so that positions found in one
// cut the other: Busca, to search in, in upper case with the contents of
// string literals masked by "#"; Texto, to be written out, in upper case with
// literals and quoted names as they were. Comments become blanks, line
// breaks and tabs blanks, and runs of blanks one blank.
struct TSelectNormalizado {
  Texto32 Busca, Texto;
};

// A character goes into both copies or into neither, which keeps their lengths equal.
TSelectNormalizado Normaliza(const Texto32& Sql) {
  const std::vector<TRegiao> Regiao = Regioes(Sql);
  TSelectNormalizado N;
  for (size_t I = 0; I < Sql.size(); ++I) {
    char32_t C = Sql[I];
    switch (Regiao[I]) {
      case TRegiao::Literal:
        // The quotes are masked too, so no parenthesis, comma or keyword of a literal reaches the
        // searches in Busca.
        N.Busca += U'#';
        N.Texto += C;
        continue;
      case TRegiao::NomeAspas:
        N.Busca += C;
        N.Texto += C;
        continue;
      case TRegiao::Comentario:
        // Regioes lets an open comment run to the end, which would blank the rest of the command
        // without a word.
        if (Sql.compare(I, 2, U"/*") == 0 && Sql.find(U"*/", I + 2) == Nada) throw EComandoSql(MensagemFimComentario);
        C = U' ';
        break;
      case TRegiao::Codigo:
        if (C == U'\r' || C == U'\n' || C == U'\t') C = U' ';
        break;
    }
    if (C == U' ' && !N.Busca.empty() && N.Busca.back() == U' ') continue;
    C = Utf8::Maiuscula(C);
    N.Busca += C;
    N.Texto += C;
  }
  return N;
}

// Drops unused joins until none is left to drop, then rebuilds the command. Busca, Texto and
// Mascarado are equally long, so the indexes below are valid in all three.
Texto32 Otimiza(const Texto32& Sql) {
  const TSelectNormalizado N = Normaliza(Sql);
  const Texto32 Mascarado = Mascara(N.Busca);
  const auto Corta = [&](size_t Inicio, size_t Fim) { return Apara(N.Texto.substr(Inicio, Fim - Inicio)); };

  const int From = PalavraEm(U"FROM", Mascarado);
  if (From == 0) throw EComandoSql("\"From\" não localizado no comando.");
  const size_t IniFrom = static_cast<size_t>(From - 1) + 4;
  const int Where = PalavraEm(U"WHERE", Mascarado.substr(IniFrom));
  if (Where == 0) throw EComandoSql("\"Where\" não localizado no comando.");
  const size_t IniWhere = IniFrom + static_cast<size_t>(Where - 1);

  // The field list from the start of the text: neither "SELECT" nor "FIRST n"
  // can hold an alias followed by ".", and no field is cut short.
  const Texto32 Campos = N.Busca.substr(0, static_cast<size_t>(From - 1));
  const std::vector<Texto32> ListaCampos = SeparaNasVirgulas(Campos, Campos);

  // The joins: each clause from one LEFT OUTER JOIN outside parentheses to the next.
  const Texto32 JuncaoBusca = U"LEFT OUTER JOIN";
  std::vector<size_t> Inicios;
  for (size_t I = IniFrom; I < IniWhere;) {
    const int P = PalavraEm(JuncaoBusca, Mascarado.substr(I, IniWhere - I));
    if (P == 0) break;
    Inicios.push_back(I + static_cast<size_t>(P - 1));
    I = Inicios.back() + JuncaoBusca.size();
  }
  const size_t FimFrom = Inicios.empty() ? IniWhere : Inicios.front();
  std::vector<Texto32> Clausulas, ClausulasBusca, Aliases;
  for (size_t I = 0; I < Inicios.size(); ++I) {
    const size_t Fim = I + 1 < Inicios.size() ? Inicios[I + 1] : IniWhere;
    Clausulas.push_back(Corta(Inicios[I], Fim));
    const Texto32 Busca = Apara(N.Busca.substr(Inicios[I], Fim - Inicios[I]));
    ClausulasBusca.push_back(Busca);
    // Cuts the clause before ON and takes its last word: "LEFT OUTER JOIN CLIENTE C ON C.ID =
    // P.ID" gives "C", and without an alias the table name serves. The mask hides an ON inside
    // parentheses.
    const int On = PalavraEm(U"ON", Mascara(Busca));
    Texto32 Tabela = Apara(Busca.substr(0, On == 0 ? Nada : static_cast<size_t>(On - 1)));
    if (!Tabela.empty() && Tabela.back() == U')')  // a selectable procedure without alias
      Tabela = Apara(Tabela.substr(0, Tabela.find(U'(')));
    const size_t Branco = Tabela.rfind(U' ');
    Aliases.push_back(Branco == Nada ? Tabela : Tabela.substr(Branco + 1));
  }

  // Runs to the end of the command, so an alias named in GROUP BY or ORDER BY counts as used.
  const std::vector<Texto32> ParteWhere{N.Busca.substr(IniWhere + 5)};
  // One removal can free another join, so the scan starts again after it. If C joins on B.ID and
  // nothing else names B or C, C goes first and B in the next round. Indice leaves out the clause
  // itself, whose ON part may name its own alias.
  for (bool Removeu = true; Removeu;) {
    Removeu = false;
    for (size_t I = Clausulas.size(); I > 0 && !Removeu; --I) {
      const int Indice = static_cast<int>(I - 1);
      if (AliasEmLista(Aliases[I - 1], -1, ParteWhere) || AliasEmLista(Aliases[I - 1], -1, ListaCampos) ||
          AliasEmLista(Aliases[I - 1], Indice, ClausulasBusca))
        continue;
      // The three lists run in parallel and have to lose the same entry.
      Clausulas.erase(Clausulas.begin() + Indice);
      ClausulasBusca.erase(ClausulasBusca.begin() + Indice);
      Aliases.erase(Aliases.begin() + Indice);
      Removeu = true;
    }
  }

  Texto32 R = N.Texto.substr(0, static_cast<size_t>(From - 1));
  R += U"\r\nFrom \r\n" + Corta(IniFrom, FimFrom) + U' ';
  for (const Texto32& Clausula : Clausulas) R += U"\r\n" + Clausula + U' ';
  return R + U"\r\n Where \r\n" + Corta(IniWhere + 5, N.Texto.size());
}

// The value of a "name=value" line; ValorVazio tells whether it is empty or "0".
Texto32 ValorDoParametro(const Texto32& Nome, const std::vector<std::string>& Valores, bool& ValorVazio) {
  // The first line with the name wins, and its value is whatever follows the first "=": "a=b=c"
  // gives "b=c". Nothing is trimmed. ValorVazio keeps its old content when the name is missing.
  const std::string NomeUtf8 = U8(Nome);
  for (const std::string& Linha : Valores) {
    const size_t Igual = Linha.find('=');
    if (Igual == std::string::npos || !Utf8::IguaisSemCaixa(Linha.substr(0, Igual), NomeUtf8)) continue;
    Texto32 Valor = U32(Linha.substr(Igual + 1));
    ValorVazio = Valor.empty() || Valor == U"0";
    return Valor;
  }
  throw EComandoSql("Parametro: " + NomeUtf8 + " não recebido.");
}

Texto32 NomeParametro(size_t Indice, const Texto32& Sql) {
  size_t Fim = Indice;
  while (Fim < Sql.size() && EhIdentificador(Sql[Fim])) ++Fim;
  return Sql.substr(std::min(Indice, Sql.size()), Fim - std::min(Indice, Sql.size()));
}

}  // namespace

int PosicaoInicioNome(const std::string& Texto) {
  return PrimeiraFora(U32(Texto), true, [](char32_t C) { return !EhIdentificador(C); });
}

int PosicaoFimNome(const std::string& Texto, bool Avante) { return PrimeiraFora(U32(Texto), Avante, EhIdentificador); }

int PosicaoFimClasse(const std::string& Texto, bool Avante, bool AceitaPonto) {
  return PrimeiraFora(U32(Texto), Avante, [AceitaPonto](char32_t C) { return EhNumerico(C, AceitaPonto); });
}

int PosicaoNaoBranco(const std::string& Texto) { return PrimeiraFora(U32(Texto), true, EhBranco); }

int PosicaoFimAlias(const std::string& Texto) { return FimAlias(U32(Texto)); }

// Looks at the neighbours alone; Posicao is expected from a search for Palavra in the same Texto.
bool PalavraIsolada(const std::string& Palavra, const std::string& Texto, int Posicao) {
  if (Posicao < 1) return false;
  return Isolada(U32(Palavra), U32(Texto), static_cast<size_t>(Posicao - 1));
}

int PosicaoPalavra(const std::string& Palavra, const std::string& Texto) { return PalavraEm(U32(Palavra), U32(Texto)); }

std::string ApagaComentariosSql(const std::string& Sql) { return U8(SemComentarios(U32(Sql))); }

// In "a(b(c)d)" the first ")" is at index 5 and the search back from it stops at index 3, so the
// result is 4. A ")" with no "(" before it gives 0.
int PosicaoParenteses(const std::string& Texto) {
  const Texto32 T = U32(Texto);
  const size_t Fecha = T.find(U')');
  return Fecha == Nada ? 0 : PosicaoDe(T.rfind(U'(', Fecha));
}

std::string MascaraParenteses(const std::string& Sql) { return U8(Mascara(U32(Sql))); }

int PosicaoPalavraSql(const std::string& Palavra, const std::string& Sql) { return PalavraSql(U32(Palavra), U32(Sql)); }

int PosicaoFrom(const std::string& Sql) {
  const int P = PalavraSql(U"FROM", U32(Sql));
  if (P == 0) throw EComandoSql("\"From\" não localizado no comando.");
  return P;
}

int PosicaoWhere(const std::string& Sql) { return PalavraSql(U"WHERE", U32(Sql)); }
int PosicaoLeftOuterJoin(const std::string& Sql) { return PalavraSql(U"LEFT OUTER JOIN", U32(Sql)); }
int PosicaoUnion(const std::string& Sql) { return PalavraSql(U"UNION", U32(Sql)); }
int PosicaoUnionAll(const std::string& Sql) { return PalavraSql(U"UNION ALL", U32(Sql)); }

// WITH has to be the first word after blanks and comments. The SELECTs of its table expressions
// stand in parentheses and are hidden from the search. The result is cut from Sql, not from T,
// which keeps its comments.
std::string ClausulaWith(const std::string& Sql) {
  const Texto32 T = SemComentarios(U32(Sql));
  const int Inicio = PrimeiraFora(T, true, EhBranco);
  if (Inicio == 0 || PalavraEm(U"WITH", T) != Inicio) return {};
  const int Select = PalavraSql(U"SELECT", T);
  if (Select == 0) throw EComandoSql("Select não encontrado no comando.");
  return U8(U32(Sql).substr(0, static_cast<size_t>(Select - 1)));
}

int InicioCamposSelect(const std::string& Sql) { return InicioCampos(U32(Sql)); }
int FimCamposSelect(const std::string& Sql) { return FimCampos(U32(Sql)); }
std::string AliasCampoSelect(const std::string& Expressao) { return U8(AliasCampo(U32(Expressao))); }

// Works through local lists: when the command cannot be read, the exception leaves the caller's
// lists untouched.
void ListaCamposSelect(const std::string& Sql, std::vector<std::string>& Expressoes, std::vector<std::string>& Nomes) {
  std::vector<Texto32> E, N;
  ListaCampos(U32(Sql), E, N);
  Expressoes.clear();
  Nomes.clear();
  for (size_t I = 0; I < E.size(); ++I) {
    Expressoes.push_back(U8(E[I]));
    Nomes.push_back(U8(N[I]));
  }
}

// The order is that of Nomes, not of the select list; where two fields share a name, the first is
// taken.
std::string ExpressoesDosCampos(const std::string& Sql, const std::vector<std::string>& Nomes) {
  std::vector<std::string> Expressoes, NomesSelect;
  ListaCamposSelect(Sql, Expressoes, NomesSelect);
  std::string R;
  for (const std::string& Nome : Nomes)
    for (size_t I = 0; I < NomesSelect.size(); ++I)
      if (Utf8::IguaisSemCaixa(NomesSelect[I], Nome)) {
        if (!R.empty()) R += ',';
        R += Expressoes[I];
        break;
      }
  return R;
}

bool AliasUsadoEmLista(const std::string& Alias, int Ignorar, const std::vector<std::string>& Lista) {
  std::vector<Texto32> L;
  for (const std::string& Item : Lista) L.push_back(U32(Item));
  return AliasEmLista(U32(Alias), Ignorar, L);
}

std::string OtimizaComandoSelect(const std::string& Sql) { return U8(Otimiza(U32(Sql))); }

std::string ExtraiNomeParametro(int Posicao, const std::string& Sql) {
  if (Posicao < 1) return {};
  return U8(NomeParametro(static_cast<size_t>(Posicao - 1), U32(Sql)));
}

// PosicaoDoisPontos is the position of the colon, and the size plus 1 removes colon and name
// together: "ID=:nId" with position 4 and the line "nId=15" becomes "ID=15". Sql is unchanged when
// the value is missing.
bool SubstituiParametro(std::string& Sql, int PosicaoDoisPontos, const std::string& Nome, bool& ValorVazio,
                        const std::vector<std::string>& Valores) {
  Texto32 T = U32(Sql);
  const Texto32 N = U32(Nome);
  T.replace(static_cast<size_t>(PosicaoDoisPontos - 1), N.size() + 1, ValorDoParametro(N, Valores, ValorVazio));
  Sql = U8(T);
  return true;
}

bool SubstituiParametrosSql(std::string& Sql, const std::vector<std::string>& Valores, bool& ValorVazio) {
  const Texto32 Original = U32(Sql);
  // Every colon is a parameter, inside quotes too: layouts write ':sNome' to
  // get a text value. Built from the original text and the values, so that no
  // value is scanned again.
  Texto32 R;
  for (size_t I = 0; I < Original.size(); ++I) {
    if (Original[I] != U':') {
      R += Original[I];
      continue;
    }
    const Texto32 Nome = NomeParametro(I + 1, Original);
    try {
      if (Nome.empty()) throw EComandoSql("Erro após \":\". Nome de parametro esperado.");
      R += ValorDoParametro(Nome, Valores, ValorVazio);
    } catch (const EComandoSql&) {
      // With "A=:X AND B=:Y" and just "X=1" given, Sql ends as "A=1 AND B=:Y" and the error goes
      // on to the caller.
      Sql = U8(R + Original.substr(I));  // what was replaced stays replaced
      throw;
    }
    I += Nome.size();
  }
  Sql = U8(R);
  return true;
}

std::vector<std::string> ParametrosDoSql(const std::string& Sql) {
  const Texto32 T = U32(Sql);
  const std::vector<TRegiao> R = Regioes(T);
  std::vector<std::string> Nomes;
  for (size_t I = 0; I < T.size(); ++I) {
    if (T[I] != U':' || R[I] != TRegiao::Codigo) continue;
    const Texto32 Nome = NomeParametro(I + 1, T);
    // A colon without a name is passed over here, while SubstituiParametrosSql raises an error for
    // it.
    if (Nome.empty()) continue;
    Nomes.push_back(U8(Nome));
    I += Nome.size();
  }
  return Nomes;
}
