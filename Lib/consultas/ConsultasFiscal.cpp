/*
 * Offers the few select statements behind fiscal document handling, invoice dispatch and delivery
 * receipts as one constant list, built on the first call and shared by later ones.
 */
#include "Lib/consultas/ConsultasTelas.h"

// Four of the five queries also filter on :FK_EMPRESAS, so a key or number belonging to another
// company finds nothing there; UltimoMunicipioDescarregamento relies on the key :PK alone.
const std::vector<DefinicaoConsultaTela>& ConsultasFiscal() {
  // NotaParaExpedicao joins the address through min(PK) over type 4, so several such addresses
  // still give one row, and an invoice with none keeps its row with null address columns.
  // UltimoMunicipioDescarregamento uses max, which returns a row even when nothing matches, so
  // CODIGO can be null; it is the highest municipality code, not the latest one entered.
  static const std::vector<DefinicaoConsultaTela> Consultas{
      {"Fiscal.PastaDanfe",
       "select DIRETORIOARQUIVODANFE from CONFIGURACAOFATURAMENTO where FK_EMPRESAS ="
       " :FK_EMPRESAS",
       {"DMOperacoesDFe"}},
      {"Fiscal.NotaParaExpedicao",
       "select N.CODIGONOTA, N.NOMECLIENTE, N.DATAEMISSAO, N.TOTALNOTASAIDA, N.TOTALPESOBRUTO, N.TOTALVOLUMES,\n"
       "  S.CODSERIENOTA, A.ENDERECO, A.NUMERO, A.COMPLEMENTO, A.BAIRRO, A.CIDADE, A.UF, A.CEP\n"
       "from NOTAFISCALSAIDA N\n"
       "  left outer join SERIENOTA S on S.PK = N.FK_SERIENOTA\n"
       "  left outer join ENDERECOSNFSAIDA A on A.PK = (select min(Y.PK) from ENDERECOSNFSAIDA Y\n"
       "    where Y.FK_NOTAFISCALSAIDA = N.PK and Y.FK_TIPOENDERECO = 4)\n"
       "where N.PK = :PK and N.FK_EMPRESAS = :FK_EMPRESAS",
       {"DMCadExpedicaoNota"},
       {{"PK", "NOTAFISCALSAIDA"}}},
      {"Fiscal.UltimoMunicipioDescarregamento",
       "select max(CODIGOMUNICIPIO) as CODIGO from DESCARREGAMENTOMDF where FK_MDF = :PK",
       {"DMCadMDF"},
       {{"PK", "MDF"}}},
      {"Fiscal.NotaPorNumero",
       "select PK from NOTAFISCALSAIDA where FK_EMPRESAS = :FK_EMPRESAS and FK_SERIENOTA = "
       ":FK_SERIENOTA and CODIGONOTA = :CODIGONOTA",
       {"DMOperacoesDFe"},
       {{"FK_SERIENOTA", "SERIENOTA"}}},
      {"Fiscal.NotaExpedidaCanhoto",
       "select V.CODIGONOTA, V.CODSERIENOTA, V.NOMECLIENTE from V_NOTASEXPEDIDASCANHOTO V\n"
       "where V.PK = :PK and V.FK_EMPRESAS = :FK_EMPRESAS",
       {"DMCadExpedicaoNota"},
       {{"PK", "NOTAFISCALSAIDA"}}},
  };
  // Callers get the list itself, not a copy; const keeps them from altering text that the others
  // read.
  return Consultas;
}
