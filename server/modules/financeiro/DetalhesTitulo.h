#pragma once
// The levels under an invoice's title that the invoice modules share: the
// installments with their current status and the three apportionments.
#include <string>

// The installments of the title :Pk, each with its current status and that
// status's name; their rebate too unless SemAbatimento.
inline std::string SqlParcelasTitulo(bool SemAbatimento = false) {
  return std::string("select P.DATAPRAZODESCONTO, P.PERCENTUALDESCONTO, P.DATAPRAZOMULTA, P.PERCENTUALJUROS,\n"
         "  P.PERCENTUALMULTA, P.VALORPARCELA, ") + (SemAbatimento ? "" : "P.ValorAbatimento, ") +
         "P.VALORTOTAL, P.DATAPREVISAO,\n"
         "  P.DATAVENCIMENTO, P.NUMERODAPARCELA, P.FK_TITULOPAGARRECEBER, P.FK_TIPOPAGAMENTORECEBIMENTO,\n"
         "  P.FK_CONTACORRENTE, cast(P.PK as integer) as PK, P.DOCUMENTOPARCELA, P.VALOREMABERTOPARCELA,\n"
         "  ST.FK_Status, S.Descricao as StatusAtual\n"
         "from ParcPagarReceber P\n"
         "  left outer join Proc_StatusAtualParcTitulo(P.Pk) ST on 1 = 1\n"
         "  left outer join StatusParcPagarReceber S on S.Pk = ST.FK_Status\n"
         "where P.FK_TITULOPAGARRECEBER = :Pk";
}

// An apportionment of the title :Pk (Tabela) over Chave, with the code and
// description of what it names (Lidos, read through Juncao).
inline std::string SqlApropriacaoTitulo(const std::string& Tabela, const std::string& Chave, const std::string& Lidos,
                                        const std::string& Juncao) {
  return "select cast(A.Pk as integer) as Pk, A.FK_TituloPagarReceber, A." + Chave + ", A.FK_Empresas, A.Percentual,\n"
         "  A.Valor, A.DATA, A.DEBITOCREDITO, A.DESCRICAOHISTORICO, " + Lidos + "\n"
         "from " + Tabela + " A\n"
         "  left outer join " + Juncao + "\n"
         "where A.FK_TITULOPAGARRECEBER = :Pk";
}
