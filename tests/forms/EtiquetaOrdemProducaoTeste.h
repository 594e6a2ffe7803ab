#pragma once
// The production order's label type and the text-layout fields of the
// label tests.
#include <string>

// Label type 3 "Ordem de Produção" reading one order by :iPk: its code
// (also as text) and the label columns the dialog fills, empty.
inline std::string TipoEtiquetaOrdemProducao() {
  return "insert into TIPOETIQUETA (PK, DESCRICAO, TEXTOSQL) values (3, 'Ordem de Produção',"
         " 'select O.PK, O.CODIGO, cast(O.CODIGO as varchar(10)) as CODIGOTEXTO, 0 as CODITEM, 0 as NUMERODAETIQUETA,"
         " 0 as NUMEROTOTALETIQUETAS,"
         " cast(0 as numeric(18,3)) as QUANTIDADENAETIQUETA, cast(0 as numeric(18,3)) as PESOBRUTOETIQUETA,"
         " cast(0 as numeric(18,3)) as PESOLIQUIDOETIQUETA, cast(null as varchar(30)) as OBSERVACAOETIQUETA,"
         " cast(null as date) as DATAETIQUETA, cast(null as varchar(30)) as CODIGOEMBALAGEM"
         " from ORDEMPRODUCAO O where O.PK = :iPk')";
}

// Field Pk of text label layout Layout: the column Nome at that column of
// the first line, in that many integer and decimal digits.
inline std::string CampoEtqOrdem(int Layout, int Pk, int Coluna, const char* Nome, int Inteiros, int Decimais) {
  return "insert into CAMPOSETIQUETA (PK, FK_CONFIGURACAOETIQUETAS, LINHA, COLUNA, CAMPO, FK_FORMATOIMPRESSAOCAMPO,"
         " INTEIROS, DECIMAIS, POSICAOINICIAL, POSICAOFINAL, SEPARADORMILHAR, ZEROSAESQUERDA, ANO4DIGITOS) values (" +
         std::to_string(Pk) + ", " + std::to_string(Layout) + ", 0, " + std::to_string(Coluna) + ", '" + Nome +
         "', 1, " + std::to_string(Inteiros) + ", " + std::to_string(Decimais) + ", 0, 0, 'N', 'N', 'N')";
}
