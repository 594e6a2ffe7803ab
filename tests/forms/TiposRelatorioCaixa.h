/*
 * Builds, as plain SQL text, the rows that describe two printable reports: a select, its layout,
 * the sort order, the areas and the fields of each area. Nothing runs here; the one function
 * returns the statements for its caller to execute against a database that has these tables. The
 * rows are tied together by fixed keys, so vector order matters: a select comes before its layout,
 * a layout before its order and areas, and an area before its fields. The keys are unique per
 * table across both reports, so a new row needs a number its own table does not use yet.
 */
#pragma once
// The report types of the coupon (group 15) and cash-movement (group 25)
// report selections with one layout each (a page header with the column
// titles and a detail line), as the tests write them.
//
// Coupons (1591): Fk_Entidades the coupon's customer; a coupon records no
// seller, so a chosen FK_Vendedor selects none; the empty date (30/12/1899)
// leaves that side of the issue dates open; CodigoFamilia the coupons with
// an item whose product code starts with it. Cash movements (2591): each key
// 0 means any; the movement's dates, the empty date leaving a side open.
#include <string>
#include <vector>

// Returns a new vector on each call. Neighbouring literals join into one statement and only a
// comma ends it, so a dropped comma would fuse two inserts. Each select is stored inside an SQL
// string, hence the doubled quotes: ''1899-12-30'' is stored as '1899-12-30', and '''' as an empty
// string. DataInicial needs no test for the empty date, since later dates pass >= 1899-12-30
// anyway; DataFinal does, or <= 1899-12-30 would drop them. The exists keeps a coupon with several
// matching items to one row: prefix 12 with items 1201 and 1205 still lists it once.
inline std::vector<std::string> TiposRelatorioCaixa() {
  // NOMECAMPO, in the fields and in the sort order, has to match a column or alias of that
  // report's select, such as CLIENTE for E.NOME, so renaming an alias means changing these rows
  // too. COLUNA lines up with the titles in the TEXTOFIXO header: Cupom plus five blanks fills
  // columns 1 to 10, so Emissao and DATAEMISSAO both start at 11. Text is cut to fit before its
  // neighbour: CAIXA starts at 20 and takes 14 characters, ending at 33, which leaves 34 blank
  // before TIPOMOVIMENTO at 35. Moving a field therefore means respacing the header. Movements
  // sort by DATA, then HORA, then CAIXA.
  return {
    "insert into SELECTSRELATORIOS (PK, FK_GRUPOSRELATORIOS, CODIGO, DESCRICAO, TEXTOSQL) values (1591, 15, 1591,\n"
    "  'Cupons Fiscais',\n"
    "  'select C.CODIGO, C.DATAEMISSAO, C.NUMEROIMPRESSORA, E.NOME as CLIENTE, C.TOTALMERCADORIAS, C.VALORDESCONTO\n"
    "from CUPOMFISCAL C\n"
    "left join ENTIDADES E on E.PK = C.FK_ENTIDADES\n"
    "where C.FK_EMPRESAS = :FK_Empresas\n"
    "  and (:Fk_Entidades = 0 or C.FK_ENTIDADES = :Fk_Entidades)\n"
    "  and :FK_Vendedor = 0\n"
    "  and C.DATAEMISSAO >= :DataInicial\n"
    "  and (:DataFinal = date ''1899-12-30'' or C.DATAEMISSAO <= :DataFinal)\n"
    "  and (cast(:CodigoFamilia as varchar(60)) = '''' or exists(select 1 from ITENSCUPOMFISCAL I\n"
    "    join GRADEPRODUTO G on G.PK = I.FK_GRADEPRODUTO\n"
    "    where I.FK_CUPOMFISCAL = C.PK and G.CODIGOPRODUTO starting with cast(:CodigoFamilia as varchar(60))))')\n",
    "insert into SELECTSRELATORIOS (PK, FK_GRUPOSRELATORIOS, CODIGO, DESCRICAO, TEXTOSQL) values (2591, 25, 2591,\n"
    "  'Movimento de Caixa',\n"
    "  'select M.DATA, M.HORA, CX.DESCRICAO as CAIXA, T.DESCRICAO as TIPOMOVIMENTO, P.DESCRICAO as RECEBIMENTO,\n"
    "  M.DESCRICAOHISTORICO, M.VALOR\n"
    "from MOVIMENTOCAIXA M\n"
    "join LOTEMOVIMENTOCAIXA L on L.PK = M.FK_LOTEMOVIMENTOCAIXA\n"
    "join CAIXA CX on CX.PK = L.FK_CAIXA\n"
    "left join TIPOMOVIMENTOCAIXA T on T.PK = M.FK_TIPOMOVIMENTO\n"
    "left join TIPOPAGAMENTORECEBIMENTO P on P.PK = M.FK_TIPOPAGAMENTORECEBIMENTO\n"
    "where L.FK_EMPRESAS = :iFK_Empresas\n"
    "  and (:iFK_Caixa = 0 or L.FK_CAIXA = :iFK_Caixa)\n"
    "  and (:iFK_LoteMovimentoCaixa = 0 or L.PK = :iFK_LoteMovimentoCaixa)\n"
    "  and (:iFK_UsuarioCaixa = 0 or L.FK_USUARIOS = :iFK_UsuarioCaixa)\n"
    "  and M.DATA >= :dMvtoInicial\n"
    "  and (:dMvtoFinal = date ''1899-12-30'' or M.DATA <= :dMvtoFinal)\n"
    "  and (:iFK_TipoMovimento = 0 or M.FK_TIPOMOVIMENTO = :iFK_TipoMovimento)\n"
    "  and (:iFK_TipoPagtoRecbto = 0 or M.FK_TIPOPAGAMENTORECEBIMENTO = :iFK_TipoPagtoRecbto)')\n",
      "insert into LAYOUTSCUSTOMIZADOS (PK, FK_SELECTSRELATORIOS, CODIGO, DESCRICAO, EMITIR132COLUNAS, "
          "FLAGSISTEMA, IMPRIMECOMPACTADO, LINHASPORPOLEGADA, PAISAGEM) values (1591, 1591, 1591, 'Cupons "
          "Fiscais', 'N', 'S', 'N', 6, 'N')",
      "insert into ORDEMRELATORIO (PK, FK_LAYOUTSCUSTOMIZADOS, ORDEM, NOMECAMPO, QUEBRA, DESCENDENTE) "
          "values (1001, 1591, 1, 'CODIGO', 'N', 'N')",
      "insert into AREASRELATORIO (PK, FK_LAYOUTSCUSTOMIZADOS, CODIGO, FK_TIPOAREARELATORIO, ALTURALINHA, "
          "INIBESECAMPOSVAZIOS, INICIAAREAEMNOVALINHA) values (1001, 1591, 1, 2, 1, 'N', 'S')",
      "insert into CAMPOSRELATORIO (PK, FK_AREASRELATORIO, FK_TIPOCAMPO, LINHA, COLUNA, TEXTOFIXO) values "
          "(1001, 1001, 1, 1, 1, 'Cupom     Emissao   Cliente                         Mercadorias    Desconto')",
      "insert into AREASRELATORIO (PK, FK_LAYOUTSCUSTOMIZADOS, CODIGO, FK_TIPOAREARELATORIO, ALTURALINHA, "
          "INIBESECAMPOSVAZIOS, INICIAAREAEMNOVALINHA) values (1002, 1591, 2, 4, 1, 'N', 'S')",
      "insert into CAMPOSRELATORIO (PK, FK_AREASRELATORIO, FK_TIPOCAMPO, LINHA, COLUNA, NOMECAMPO, "
          "INTEIROS, DECIMAIS, POSICAOINICIAL, POSICAOFINAL, SEPARADORMILHAR, ZEROSAESQUERDA, ANO4DIGITOS) "
          "values (1002, 1002, 2, 1, 1, 'CODIGO', 9, 0, 0, 0, 'N', 'N', 'N')",
      "insert into CAMPOSRELATORIO (PK, FK_AREASRELATORIO, FK_TIPOCAMPO, LINHA, COLUNA, NOMECAMPO, "
          "INTEIROS, DECIMAIS, POSICAOINICIAL, POSICAOFINAL, SEPARADORMILHAR, ZEROSAESQUERDA, ANO4DIGITOS) "
          "values (1003, 1002, 3, 1, 11, 'DATAEMISSAO', 0, 0, 0, 0, 'N', 'N', 'N')",
      "insert into CAMPOSRELATORIO (PK, FK_AREASRELATORIO, FK_TIPOCAMPO, LINHA, COLUNA, NOMECAMPO, "
          "INTEIROS, DECIMAIS, POSICAOINICIAL, POSICAOFINAL, SEPARADORMILHAR, ZEROSAESQUERDA, ANO4DIGITOS) "
          "values (1004, 1002, 1, 1, 21, 'CLIENTE', 0, 0, 1, 30, 'N', 'N', 'N')",
      "insert into CAMPOSRELATORIO (PK, FK_AREASRELATORIO, FK_TIPOCAMPO, LINHA, COLUNA, NOMECAMPO, "
          "INTEIROS, DECIMAIS, POSICAOINICIAL, POSICAOFINAL, SEPARADORMILHAR, ZEROSAESQUERDA, ANO4DIGITOS) "
          "values (1005, 1002, 2, 1, 52, 'TOTALMERCADORIAS', 9, 2, 0, 0, 'S', 'N', 'N')",
      "insert into CAMPOSRELATORIO (PK, FK_AREASRELATORIO, FK_TIPOCAMPO, LINHA, COLUNA, NOMECAMPO, "
          "INTEIROS, DECIMAIS, POSICAOINICIAL, POSICAOFINAL, SEPARADORMILHAR, ZEROSAESQUERDA, ANO4DIGITOS) "
          "values (1006, 1002, 2, 1, 64, 'VALORDESCONTO', 9, 2, 0, 0, 'S', 'N', 'N')",
      "insert into LAYOUTSCUSTOMIZADOS (PK, FK_SELECTSRELATORIOS, CODIGO, DESCRICAO, EMITIR132COLUNAS, "
          "FLAGSISTEMA, IMPRIMECOMPACTADO, LINHASPORPOLEGADA, PAISAGEM) values (2591, 2591, 2591, 'Movimento de "
          "Caixa', 'N', 'S', 'N', 6, 'N')",
      "insert into ORDEMRELATORIO (PK, FK_LAYOUTSCUSTOMIZADOS, ORDEM, NOMECAMPO, QUEBRA, DESCENDENTE) "
          "values (1002, 2591, 1, 'DATA', 'N', 'N')",
      "insert into ORDEMRELATORIO (PK, FK_LAYOUTSCUSTOMIZADOS, ORDEM, NOMECAMPO, QUEBRA, DESCENDENTE) "
          "values (1003, 2591, 2, 'HORA', 'N', 'N')",
      "insert into ORDEMRELATORIO (PK, FK_LAYOUTSCUSTOMIZADOS, ORDEM, NOMECAMPO, QUEBRA, DESCENDENTE) "
          "values (1004, 2591, 3, 'CAIXA', 'N', 'N')",
      "insert into AREASRELATORIO (PK, FK_LAYOUTSCUSTOMIZADOS, CODIGO, FK_TIPOAREARELATORIO, ALTURALINHA, "
          "INIBESECAMPOSVAZIOS, INICIAAREAEMNOVALINHA) values (1003, 2591, 1, 2, 1, 'N', 'S')",
      "insert into CAMPOSRELATORIO (PK, FK_AREASRELATORIO, FK_TIPOCAMPO, LINHA, COLUNA, TEXTOFIXO) values "
          "(1007, 1003, 1, 1, 1, 'Data      Hora     Caixa          Movimento      Recebimento          Valor')",
      "insert into AREASRELATORIO (PK, FK_LAYOUTSCUSTOMIZADOS, CODIGO, FK_TIPOAREARELATORIO, ALTURALINHA, "
          "INIBESECAMPOSVAZIOS, INICIAAREAEMNOVALINHA) values (1004, 2591, 2, 4, 1, 'N', 'S')",
      "insert into CAMPOSRELATORIO (PK, FK_AREASRELATORIO, FK_TIPOCAMPO, LINHA, COLUNA, NOMECAMPO, "
          "INTEIROS, DECIMAIS, POSICAOINICIAL, POSICAOFINAL, SEPARADORMILHAR, ZEROSAESQUERDA, ANO4DIGITOS) "
          "values (1008, 1004, 3, 1, 1, 'DATA', 0, 0, 0, 0, 'N', 'N', 'N')",
      "insert into CAMPOSRELATORIO (PK, FK_AREASRELATORIO, FK_TIPOCAMPO, LINHA, COLUNA, NOMECAMPO, "
          "INTEIROS, DECIMAIS, POSICAOINICIAL, POSICAOFINAL, SEPARADORMILHAR, ZEROSAESQUERDA, ANO4DIGITOS) "
          "values (1009, 1004, 1, 1, 11, 'HORA', 0, 0, 0, 0, 'N', 'N', 'N')",
      "insert into CAMPOSRELATORIO (PK, FK_AREASRELATORIO, FK_TIPOCAMPO, LINHA, COLUNA, NOMECAMPO, "
          "INTEIROS, DECIMAIS, POSICAOINICIAL, POSICAOFINAL, SEPARADORMILHAR, ZEROSAESQUERDA, ANO4DIGITOS) "
          "values (1010, 1004, 1, 1, 20, 'CAIXA', 0, 0, 1, 14, 'N', 'N', 'N')",
      "insert into CAMPOSRELATORIO (PK, FK_AREASRELATORIO, FK_TIPOCAMPO, LINHA, COLUNA, NOMECAMPO, "
          "INTEIROS, DECIMAIS, POSICAOINICIAL, POSICAOFINAL, SEPARADORMILHAR, ZEROSAESQUERDA, ANO4DIGITOS) "
          "values (1011, 1004, 1, 1, 35, 'TIPOMOVIMENTO', 0, 0, 1, 14, 'N', 'N', 'N')",
      "insert into CAMPOSRELATORIO (PK, FK_AREASRELATORIO, FK_TIPOCAMPO, LINHA, COLUNA, NOMECAMPO, "
          "INTEIROS, DECIMAIS, POSICAOINICIAL, POSICAOFINAL, SEPARADORMILHAR, ZEROSAESQUERDA, ANO4DIGITOS) "
          "values (1012, 1004, 1, 1, 50, 'RECEBIMENTO', 0, 0, 1, 14, 'N', 'N', 'N')",
      "insert into CAMPOSRELATORIO (PK, FK_AREASRELATORIO, FK_TIPOCAMPO, LINHA, COLUNA, NOMECAMPO, "
          "INTEIROS, DECIMAIS, POSICAOINICIAL, POSICAOFINAL, SEPARADORMILHAR, ZEROSAESQUERDA, ANO4DIGITOS) "
          "values (1013, 1004, 2, 1, 65, 'VALOR', 9, 2, 0, 0, 'S', 'N', 'N')"};
}
