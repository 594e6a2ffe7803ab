/*
 * Describes, as one constant table, the data module for boleto remittances, returns and
 * instructions; the only code that runs joins SQL text. Work starts with reads in TrCobranca, and
 * what they yield is then saved through datasets that belong to one of three writing transactions.
 * The master datasets written out here open empty, so they serve to insert rows, with their
 * details hanging on the master's PK. The two fragments of SQL below are shared by both halves of
 * the remittance query, which keeps their columns and joins alike.
 */
#include "server/modules/Modulos.h"
#include "server/modules/financeiro/QueriesBaixa.h"

// The bank remittance and return of the company's boletos. TrCobranca reads
// a portfolio's data with its next remittance sequence, the boletos still
// to send and the instructions pending on sent ones (each a row with the
// boleto's data), an account's boletos with their first installment for a
// return to match, whether a return was imported already, and the
// portfolio's boletos sent (that take instructions).
// trRemessaBoletos writes a remittance with its titles; trRetornoBoletos a
// return with its records and the settlements it makes, trInstrucoesBoletos
// an instruction on a sent boleto (the database checks it), each in one
// transaction (the database marks the boletos, see 505-remessa-retorno-boletos.sql).
namespace {

// A boleto's data for its title beside alias B, with its portfolio C, the
// account's beneficiary BE and the payer's billing address EC.
const char* const ColunasBoletoRemessa =
    "  B.NOSSONUMERO, B.NUMERODOCUMENTO, B.VALOR, B.EMISSAO, B.VENCIMENTO, B.VALORABATIMENTO, B.VALORDESCONTO,\n"
    "  B.LIMITEDESCONTO, B.DATAMULTA, B.PERCMULTA, B.DATAMORA, B.PERCMORA, B.FK_ENTIDADES,\n"
    "  E.NOME as NOMECLIENTE, E.CPF, E.CNPJ, C.CODIGO as CODIGOCARTEIRA, C.DIASPARAPROTESTO,\n"
    "  EC.ENDERECO as ENDERECOCOBRANCA, EC.NUMERO as NUMEROCOBRANCA, EC.COMPLEMENTO as COMPLEMENTOCOBRANCA,\n"
    "  EC.BAIRRO as BAIRROCOBRANCA, EC.CEP as CEPCOBRANCA, EC.CIDADE as CIDADECOBRANCA,\n"
    "  EC.SIGLAESTADO as SIGLAESTADOCOBRANCA\n";

// These joins need alias B to be declared already and bring in S, C, E and EC, which
// ColunasBoletoRemessa and the where clauses of BoletosRemessa use. Status and portfolio are inner
// joins, so a boleto without either is left out of the remittance. Payer and billing address are
// outer joins: a boleto lacking them still appears, with null name, document or address. Both
// procedures take their argument from the current B row, which is why "on 1 = 1" is enough to pair
// them with it.
const char* const JuncoesBoletoRemessa =
    "  join P_STATUSBOLETO(B.PK) S on 1 = 1\n"
    "  join CARTEIRASCONTACORRENTE C on C.PK = B.FK_CARTEIRASCONTACORRENTE\n"
    "  left outer join ENTIDADES E on E.PK = B.FK_ENTIDADES\n"
    "  left outer join PROC_ENDERECOCOBRANCAENTIDADE(B.FK_ENTIDADES) EC on 1 = 1\n";

// The first half lists boletos in status 1, and the second lists instructions not yet tied to a
// remittance whose boleto is in status 2 or 3. Both must give the same number of columns in the
// same order, so the first fills the instruction columns with typed nulls and a TIPOINSTRUCAO of
// 0. A new boleto 7 thus starts 7, null, 0, null, null, while boleto 5 with two pending
// instructions gives two rows, each with its own instruction key. The column names come from the
// first half.
std::string BoletosRemessa() {
  return std::string(
             "select B.PK, cast(null as integer) as FK_INSTRUCOESBOLETOS, cast(0 as smallint) as TIPOINSTRUCAO,\n"
             "  cast(null as date) as NOVOVENCIMENTO, cast(null as numeric(18,2)) as VALORINSTRUCAO,\n") +
         ColunasBoletoRemessa + "from BOLETOS B\n" + JuncoesBoletoRemessa +
         "where B.FK_EMPRESAS = :FK_Empresas and B.FK_CARTEIRASCONTACORRENTE = :iFK_Carteira and S.FK_STATUS = 1\n"
         "union all\n"
         "select B.PK, I.PK, I.TIPO, I.NOVOVENCIMENTO, I.VALORABATIMENTO,\n" +
         ColunasBoletoRemessa + "from INSTRUCOESBOLETOS I\n  join BOLETOS B on B.PK = I.FK_BOLETOS\n" +
         JuncoesBoletoRemessa +
         "where B.FK_EMPRESAS = :FK_Empresas and B.FK_CARTEIRASCONTACORRENTE = :iFK_Carteira\n"
         "  and I.FK_REMESSABOLETOS is null and S.FK_STATUS in (2, 3)\n"
         "order by 3, 10, 1";
}

}  // namespace

// PROXIMASEQUENCIA is counted per portfolio: with no remittance yet, max is null, coalesce makes
// it 0 and the result is 1; with sequences 1, 2 and 5 it is 6, so gaps are not filled. The
// portfolio must also belong to :FK_Empresas, otherwise QDadosCarteiraRemessa returns no row.
// QBoletosEnviados uses the same statuses, 2 and 3, as the instruction half of BoletosRemessa, so
// the two conditions should change together; an instruction on a boleto outside them would not
// reach a remittance.
extern const DefinicaoModulo DMCobrancaBoletos{
    .Classe = "TRDMCobrancaBoletos",
    .Transacoes = {{"TrCobranca"}, {"trRemessaBoletos"}, {"trRetornoBoletos"}, {"trInstrucoesBoletos"}},
    .Atualizacoes = {{.Nome = "updRemessaBoletos", .Tabela = "REMESSABOLETOS"},
                     {.Nome = "updRemessaBoletosTitulos", .Tabela = "REMESSABOLETOSTITULOS"},
                     {.Nome = "updRetornoBoletos", .Tabela = "RETORNOBOLETOS"},
                     {.Nome = "updRetornoBoletosTitulos", .Tabela = "RETORNOBOLETOSTITULOS"},
                     {.Nome = "updBaixaTitulosReceber", .Tabela = "BAIXAPAGARRECEBER"},
                     {.Nome = "updParcelasPagas", .Tabela = "PARCELASPAGASBAIXA"},
                     {.Nome = "updInstrucoesBoletos", .Tabela = "INSTRUCOESBOLETOS"}},
    .Queries =
        {{.Nome = "QDadosCarteiraRemessa",
          .Sql = "select C.PK, C.CODIGO, C.LAYOUTREMESSA, C.FK_CONTACORRENTE, C.FK_HISTORICOTARIFA, CC.CONTACORRENTE,\n"
                 "  CC.DIGITOVERIFICADOR as DIGITOCONTA, CC.IDENTIFICACAOEMPRESA, AG.CODIGOAGENCIA,\n"
                 "  AG.DIGITOVERIFICADOR as DIGITOAGENCIA, BC.CODIGOBANCO, BC.NOMEREDUZIDO as NOMEBANCO,\n"
                 "  EM.NOME, EM.CNPJ, EM.CPF, EM.ENDERECO, EM.NUMERO, EM.COMPLEMENTO, EM.BAIRRO, EM.MUNICIPIO,\n"
                 "  EM.CEP, ES.SIGLAESTADOS,\n"
                 "  BE.NOME as NOMEBENEFICIARIO, BE.CNPJ as CNPJBENEFICIARIO, BE.ENDERECO as ENDERECOBENEFICIARIO,\n"
                 "  BE.NUMERO as NUMEROBENEFICIARIO, BE.COMPLEMENTO as COMPLEMENTOBENEFICIARIO,\n"
                 "  BE.BAIRRO as BAIRROBENEFICIARIO, BE.CIDADE as CIDADEBENEFICIARIO, BE.CEP as CEPBENEFICIARIO,\n"
                 "  BE.UF as UFBENEFICIARIO,\n"
                 "  (select coalesce(max(R.SEQUENCIA), 0) + 1 from REMESSABOLETOS R\n"
                 "   where R.FK_CARTEIRASCONTACORRENTE = C.PK) as PROXIMASEQUENCIA\n"
                 "from CARTEIRASCONTACORRENTE C\n"
                 "  join CONTACORRENTE CC on CC.PK = C.FK_CONTACORRENTE\n"
                 "  join AGENCIAS AG on AG.PK = CC.FK_AGENCIAS\n"
                 "  join BANCOS BC on BC.PK = AG.FK_BANCOS\n"
                 "  join EMPRESAS EM on EM.PK = CC.FK_EMPRESAS\n"
                 "  left outer join ESTADOS ES on ES.PK = EM.FK_ESTADOS\n"
                 "  left outer join BENEFICIARIOCONTACORRENTE BE on BE.PK = CC.FK_BENEFICIARIOCONTACORRENTE\n"
                 "where C.PK = :iFK_Carteira and CC.FK_EMPRESAS = :FK_Empresas",
          .Transacao = "TrCobranca"},
         {.Nome = "QBoletosRemessa", .Sql = BoletosRemessa(), .Transacao = "TrCobranca"},
         {.Nome = "QBoletosEnviados",
          .Sql = "select B.PK, B.NOSSONUMERO, B.NUMERODOCUMENTO, E.NOME as NOMECLIENTE, B.VENCIMENTO, B.VALOR,\n"
                 "  S.FK_STATUS as STATUSBOLETO\n"
                 "from BOLETOS B\n"
                 "  join P_STATUSBOLETO(B.PK) S on 1 = 1\n"
                 "  left outer join ENTIDADES E on E.PK = B.FK_ENTIDADES\n"
                 "where B.FK_EMPRESAS = :FK_Empresas and B.FK_CARTEIRASCONTACORRENTE = :iFK_Carteira\n"
                 "  and S.FK_STATUS in (2, 3)\n"
                 "order by B.VENCIMENTO, B.PK",
          .Transacao = "TrCobranca"},
         {.Nome = "QInstrucoesBoletos",
          .Sql = "select I.PK, I.FK_EMPRESAS, I.FK_BOLETOS, I.FK_USUARIO, I.TIPO, I.DATA, I.NOVOVENCIMENTO,\n"
                 "  I.VALORABATIMENTO\n"
                 "from INSTRUCOESBOLETOS I\n"
                 "where 1 = 0",
          .Transacao = "trInstrucoesBoletos",
          .Atualizacao = "updInstrucoesBoletos"},
         {.Nome = "QBoletosRetorno",
          // The first installment's key read beside each boleto, then the installment by its key; "+ 0"
          // keeps the minimum from walking the installments' index from its start for each boleto.
          .Sql =
              "select X.PK, X.NOSSONUMERO, X.CODIGOCARTEIRA, X.VALOR, X.FK_ENTIDADES, X.NOMECLIENTE, X.STATUSBOLETO,\n"
              "  P.PK as FK_PARCPAGARRECEBER, P.DOCUMENTOPARCELA, P.VALOREMABERTOPARCELA,\n"
              "  PS.FK_STATUS as STATUSPARCELA\n"
              "from (select B.PK, B.NOSSONUMERO, C.CODIGO as CODIGOCARTEIRA, B.VALOR, B.FK_ENTIDADES,\n"
              "    E.NOME as NOMECLIENTE, S.FK_STATUS as STATUSBOLETO,\n"
              "    (select min(L.FK_PARCPAGARRECEBER + 0) from BOLETOPARCPAGARRECEBER L where L.FK_BOLETOS = B.PK)\n"
              "      as FK_PARCELA\n"
              "  from BOLETOS B\n"
              "    join CARTEIRASCONTACORRENTE C on C.PK = B.FK_CARTEIRASCONTACORRENTE\n"
              "    join P_STATUSBOLETO(B.PK) S on 1 = 1\n"
              "    left outer join ENTIDADES E on E.PK = B.FK_ENTIDADES\n"
              "  where B.FK_EMPRESAS = :FK_Empresas and C.FK_CONTACORRENTE = :iFK_ContaCorrente\n"
              "    and S.FK_STATUS between 1 and 8) X\n"
              "  left outer join PARCPAGARRECEBER P on P.PK = X.FK_PARCELA\n"
              "  left outer join PROC_STATUSATUALPARCTITULO(P.PK) PS on 1 = 1\n"
              "order by X.PK",
          .Transacao = "TrCobranca"},
         {.Nome = "QRetornoImportado",
          .Sql =
              "select R.PK, R.SEQUENCIA, R.HASHCONTEUDO, R.DATA from RETORNOBOLETOS R\n"
              "where R.CODIGOBANCO = :iCodigoBanco\n"
              "  and (R.HASHCONTEUDO = :cHash or (R.SEQUENCIA = :iSequencia and R.FK_CONTACORRENTE = :iFK_ContaCorrente\n"
              "    and R.SEQUENCIA > 0))",
          .Transacao = "TrCobranca"},
         {.Nome = "QRemessaBoletos",
          .Sql = "select R.PK, R.FK_EMPRESAS, R.FK_CARTEIRASCONTACORRENTE, R.FK_USUARIO, R.SEQUENCIA, R.NOMEARQUIVO,\n"
                 "  R.DATA, R.QUANTIDADE, R.VALORTOTAL, R.CONTEUDO\n"
                 "from REMESSABOLETOS R\n"
                 "where 1 = 0",
          .Transacao = "trRemessaBoletos",
          .Atualizacao = "updRemessaBoletos"},
         {.Nome = "QRemessaBoletosTitulos",
          .Sql = "select T.PK, T.FK_REMESSABOLETOS, T.FK_BOLETOS, T.FK_INSTRUCOESBOLETOS, T.VALOR\n"
                 "from REMESSABOLETOSTITULOS T\n"
                 "where T.FK_REMESSABOLETOS = :PK",
          .Transacao = "trRemessaBoletos",
          .Atualizacao = "updRemessaBoletosTitulos",
          .Mestre = "QRemessaBoletos",
          .FieldLink = "FK_REMESSABOLETOS"},
         {.Nome = "QRetornoBoletos",
          .Sql = "select R.PK, R.FK_EMPRESAS, R.FK_CONTACORRENTE, R.FK_USUARIO, R.CODIGOBANCO, R.SEQUENCIA,\n"
                 "  R.HASHCONTEUDO, R.NOMEARQUIVO, R.DATA, R.DATAARQUIVO, R.CONTEUDO\n"
                 "from RETORNOBOLETOS R\n"
                 "where 1 = 0",
          .Transacao = "trRetornoBoletos",
          .Atualizacao = "updRetornoBoletos"},
         {.Nome = "QRetornoBoletosTitulos",
          .Sql = "select T.PK, T.FK_RETORNOBOLETOS, T.FK_BOLETOS, T.FK_BAIXAPAGARRECEBER, T.NOSSONUMERO, T.SITUACAO,\n"
                 "  T.CODIGOOCORRENCIA, T.DESCRICAOOCORRENCIA, T.MOTIVOS, T.DATAOCORRENCIA, T.DATACREDITO,\n"
                 "  T.VALORDOCUMENTO, T.VALORPAGO, T.VALORJUROS, T.VALORMULTA, T.VALORDESCONTO, T.VALORABATIMENTO,\n"
                 "  T.VALORTARIFA, T.OBSERVACAO, T.FK_BAIXATARIFA\n"
                 "from RETORNOBOLETOSTITULOS T\n"
                 "where T.FK_RETORNOBOLETOS = :PK",
          .Transacao = "trRetornoBoletos",
          .Atualizacao = "updRetornoBoletosTitulos",
          .Mestre = "QRetornoBoletos",
          .FieldLink = "FK_RETORNOBOLETOS"},
         QBaixaTitulos("trRetornoBoletos"),
         QParcelasPagasBaixa("trRetornoBoletos")},
    .Provedores = {{.Nome = "dspDadosCarteiraRemessa", .DataSet = "QDadosCarteiraRemessa", .SomenteLeitura = true},
                   {.Nome = "dspBoletosRemessa", .DataSet = "QBoletosRemessa", .SomenteLeitura = true},
                   {.Nome = "dspBoletosEnviados", .DataSet = "QBoletosEnviados", .SomenteLeitura = true},
                   {.Nome = "dspInstrucoesBoletos", .DataSet = "QInstrucoesBoletos"},
                   {.Nome = "dspBoletosRetorno",
                    .DataSet = "QBoletosRetorno",
                    .SomenteLeitura = true,
                    .ChavesMestre = {{"iFK_ContaCorrente", "CONTACORRENTE"}}},
                   {.Nome = "dspRetornoImportado",
                    .DataSet = "QRetornoImportado",
                    .SomenteLeitura = true,
                    .ChavesMestre = {{"iFK_ContaCorrente", "CONTACORRENTE"}}},
                   {.Nome = "dspRemessaBoletos", .DataSet = "QRemessaBoletos"},
                   {.Nome = "dspRetornoBoletos", .DataSet = "QRetornoBoletos"},
                   {.Nome = "dspBaixaRetorno", .DataSet = "QBaixaTitulosReceber"}},
};
