/*
 * Turns plain structs into SQL insert statements and returns them as text; a test hands the list
 * to its session, which runs it. Comandos flattens one layout, writing each row after the rows it
 * points to, so the list has to run in the order returned. Struct defaults stand for a plain
 * layout, and an empty text or a zero reference often means null. The key counter for area items
 * is the one piece of state that lasts between calls.
 */
#pragma once
// Report types and layouts written straight into the test database, and
// the rows of the tests' sales table (VENDASTESTE, SessaoGerador.h).
#include <string>
#include <vector>

// Doubles quotes inside the text, so D'Avila becomes 'D''Avila' and an empty text becomes ''.
inline std::string Aspas(const std::string& T) {
  std::string R = "'";
  for (char C : T) R += C == '\'' ? std::string("''") : std::string(1, C);
  return R + "'";
}

// Empty means null here, so an empty SQL string can't be written through it.
inline std::string Valor(const std::string& T) { return T.empty() ? "null" : Aspas(T); }

// The rows of a layout, as the tests write them.
struct TOrdemTeste {
  int Pk, Ordem;
  std::string NomeCampo, Quebra = "N", Descendente = "N", Calculado;
};
// Has no key of its own: Comandos numbers the items from ChaveCampo.
struct TCampoTeste {
  int Linha = 1, Coluna = 1;
  std::string NomeCampo, TextoFixo, Calculado;
  int Inteiros = 0, Decimais = 0, PosicaoInicial = 0, PosicaoFinal = 0;
  std::string SeparadorMilhar = "N", ZerosAEsquerda = "N", Ano4Digitos = "N";
};
struct TAreaTeste {
  int Pk, Codigo, Tipo;
  // Holds a TOrdemTeste::Pk, not its Ordem; 0 writes null, an area tied to no break.
  int Ordem = 0;  // the break entry's key
  int AlturaLinha = 1;
  std::string Inibe = "N", NovaLinha = "S";
  std::vector<TCampoTeste> Campos;
};
struct TAcumuladorTeste {
  // Area and Reinicia hold TAreaTeste::Pk values, not Codigo; Reinicia 0 writes null.
  int Pk, Area, Reinicia, Tipo;
  std::string Nome, Expressao;
};
struct TLayoutTeste {
  // Serves as key and code of both the select and the layout, so two layouts in one database need
  // different values.
  int Pk = 1;
  std::string Sql;
  std::string Paisagem = "N", Compactado = "N", Sistema = "N";  // Sistema empty: null
  int Finalidade = 0;
  std::vector<TOrdemTeste> Ordens;
  std::vector<TAreaTeste> Areas;
  std::vector<TAcumuladorTeste> Acumuladores;
};

// Incremented before use, so the first item gets 1001. It isn't reset between calls, which keeps
// the items of several layouts apart.
inline int ChaveCampo = 1000;

// The one-letter flags go between quotes as they are, without Aspas, so they must not contain a
// quote.
inline std::vector<std::string> Comandos(const TLayoutTeste& L) {
  const std::string Pk = std::to_string(L.Pk);
  std::vector<std::string> C{
      "insert into SELECTSRELATORIOS (PK, CODIGO, DESCRICAO, TEXTOSQL, FK_FINALIDADECAMPOSMD) values (" + Pk + ", " +
          Pk + ", 'Vendas', " + Aspas(L.Sql) + ", " + (L.Finalidade ? std::to_string(L.Finalidade) : "null") + ")",
      "insert into LAYOUTSCUSTOMIZADOS (PK, FK_SELECTSRELATORIOS, CODIGO, DESCRICAO, LINHASPORPOLEGADA, FLAGSISTEMA,"
      " IMPRIMECOMPACTADO, PAISAGEM) values (" + Pk + ", " + Pk + ", " + Pk + ", 'Vendas por vendedor', 6, " +
          Valor(L.Sistema) + ", '" + L.Compactado + "', '" + L.Paisagem + "')"};
  // Sort entries come before the areas because an area's FK_ORDEMRELATORIO may name one.
  for (const TOrdemTeste& O : L.Ordens)
    C.push_back("insert into ORDEMRELATORIO (PK, FK_LAYOUTSCUSTOMIZADOS, ORDEM, NOMECAMPO, QUEBRA, DESCENDENTE,"
                " CALCULADO) values (" + std::to_string(O.Pk) + ", " + Pk + ", " + std::to_string(O.Ordem) + ", " +
                Valor(O.NomeCampo) + ", '" + O.Quebra + "', '" + O.Descendente + "', " + Valor(O.Calculado) + ")");
  for (const TAreaTeste& A : L.Areas) {
    C.push_back("insert into AREASRELATORIO (PK, FK_LAYOUTSCUSTOMIZADOS, CODIGO, FK_TIPOAREARELATORIO,"
                " FK_ORDEMRELATORIO, ALTURALINHA, INIBESECAMPOSVAZIOS, INICIAAREAEMNOVALINHA) values (" +
                std::to_string(A.Pk) + ", " + Pk + ", " + std::to_string(A.Codigo) + ", " + std::to_string(A.Tipo) +
                ", " + (A.Ordem ? std::to_string(A.Ordem) : "null") + ", " + std::to_string(A.AlturaLinha) + ", '" +
                A.Inibe + "', '" + A.NovaLinha + "')");
    for (const TCampoTeste& F : A.Campos)
      C.push_back("insert into CAMPOSRELATORIO (PK, FK_AREASRELATORIO, LINHA, COLUNA, NOMECAMPO, TEXTOFIXO,"
                  " CALCULADONUMERICO, INTEIROS, DECIMAIS, POSICAOINICIAL, POSICAOFINAL, SEPARADORMILHAR,"
                  " ZEROSAESQUERDA, ANO4DIGITOS, FK_TIPOCAMPO) values (" + std::to_string(++ChaveCampo) + ", " +
                  std::to_string(A.Pk) + ", " + std::to_string(F.Linha) + ", " + std::to_string(F.Coluna) + ", " +
                  Valor(F.NomeCampo) + ", " + Valor(F.TextoFixo) + ", " + Valor(F.Calculado) + ", " +
                  std::to_string(F.Inteiros) + ", " + std::to_string(F.Decimais) + ", " +
                  std::to_string(F.PosicaoInicial) + ", " + std::to_string(F.PosicaoFinal) + ", '" +
                  F.SeparadorMilhar + "', '" + F.ZerosAEsquerda + "', '" + F.Ano4Digitos + "', 2)");
  }
  // Accumulators wait until all areas are written, since the area that resets one may come later
  // in the list than its own.
  for (const TAcumuladorTeste& A : L.Acumuladores)
    C.push_back("insert into ACUMULADORESRELATORIO (PK, FK_AREASRELATORIO, FK_AREAAREINICIALIZAR, FK_TIPOCAMPORESUMO,"
                " NOME, EXPRESSAOAACUMULAR) values (" + std::to_string(A.Pk) + ", " + std::to_string(A.Area) + ", " +
                (A.Reinicia ? std::to_string(A.Reinicia) : "null") + ", " + std::to_string(A.Tipo) + ", " +
                Aspas(A.Nome) + ", " + Aspas(A.Expressao) + ")");
  return C;
}

// Sales rows: key, seller, customer, value, date, moment.
inline std::vector<std::string> Vendas(const std::vector<std::vector<std::string>>& Linhas) {
  // Cells are pasted in as SQL: a text brings its own quotes, as in "'A'", and a missing value is
  // "null". A row needs seven cells, OBS being the last; at() throws on a shorter one.
  std::vector<std::string> C;
  for (const auto& L : Linhas)
    C.push_back("insert into VENDASTESTE (PK, VENDEDOR, CLIENTE, VALOR, DATA, MOMENTO, OBS) values (" + L.at(0) +
                ", " + L.at(1) + ", " + L.at(2) + ", " + L.at(3) + ", " + L.at(4) + ", " + L.at(5) + ", " + L.at(6) +
                ")");
  return C;
}

// The bound is exclusive, so iPk=0 returns the rows from key 1 up. Layouts must name the last
// column by its alias, OBSERVACAO.
inline const std::string SqlVendas =
    "select V.PK, V.VENDEDOR, V.CLIENTE, V.VALOR, V.DATA, V.MOMENTO, V.OBS as OBSERVACAO\n"
    "from VENDASTESTE V\nwhere V.PK > :iPk";
