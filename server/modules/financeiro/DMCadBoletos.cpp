/*
 * Builds one constant table, DMCadBoletos, that describes a data module and runs no logic beyond
 * joining SQL strings. Its entries are tied by name: a provider names a query in DataSet, and a
 * query can name its transaction, its update object and its master query. Data goes both ways only
 * through dspCadBoletos, whose master QBoletos carries two editable details; the other providers
 * are read-only. Detail queries have no provider of their own and take :PK from their master's
 * row. A name changed in one entry has to change in every entry that refers to it.
 */
#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"

// Boletos: their register by select kind on the nosso número within the
// company, with their history and installment links (TrBoletos); the
// invoice's installments still without a valid boleto and a portfolio's
// data (TrParcPagarReceber); the issuer's data (TrEmissaoBoletos); the
// invoice's boletos to print or send, each with its own portfolio, its
// e-mail addresses and its installments' histories; and the portfolio's
// next number, drawn in a transaction of its own that commits when the
// read ends and waits for a concurrent draw instead of failing on its lock.
namespace {

// The portfolio's account, agency and bank beside alias C of the portfolio.
const char* const ContaDaCarteira =
    "  join ContaCorrente CC on CC.Pk = C.FK_ContaCorrente\n"
    "  join Agencias AG on AG.Pk = CC.FK_Agencias\n"
    "  join Bancos BC on BC.Pk = AG.FK_Bancos\n";

}  // namespace

// The text of QBoletos stops after its joins, so CondicaoTipoSelectEmpresa has to supply the rest
// of the statement, and the line break before it keeps the two apart. The joins are all outer
// ones, so a boleto missing its payer, portfolio, account or status row still comes back, with
// nulls in those columns. Its two details filter on FK_BOLETOS = :PK and name that same column in
// FieldLink. The history is ordered by DATA and then PK, so two entries with the same DATA keep a
// fixed order. Columns read from joined tables, such as NOMECLIENTE, are not columns of BOLETOS,
// the table updBoletos names.
extern const DefinicaoModulo DMCadBoletos{
    .Classe = "TRDMCadBoletos",
    .Transacoes = {{"TrBoletos"},
                   {"TrParcPagarReceber"},
                   {"TrEmissaoBoletos"},
                   {.Nome = "TrProxNumBoleto",
                    .AcaoPadrao = TTransactionAction::TACommit,
                    .Parametros = {"read_committed", "rec_version", "wait"}}},
    .Atualizacoes = {{.Nome = "updBoletos", .Tabela = "BOLETOS"},
                     {.Nome = "updHistoricoBoleto", .Tabela = "HISTORICOBOLETO"},
                     {.Nome = "updBoletoParcPagarReceber", .Tabela = "BOLETOPARCPAGARRECEBER"}},
    .Queries =
        {{.Nome = "QBoletos",
          .Sql = "select B.PK, B.FK_CARTEIRASCONTACORRENTE, B.FK_EMPRESAS, B.NOSSONUMERO, B.NUMERODOCUMENTO, B.VALOR,\n"
                 "  B.VALORABATIMENTO, B.EMISSAO, B.VENCIMENTO, B.PERCDESCONTO, B.VALORDESCONTO, B.LIMITEDESCONTO,\n"
                 "  B.PERCMULTA, B.PERCMORA, B.INSTRUCOESADICIONAIS, B.VALORNOMINAL, B.DATARECEBIMENTO, B.DATACREDITO,\n"
                 "  B.VALORDESCONTOCONCEDIDO, B.VALORJUROSRECEBIDO, B.VALORMORARECEBIDO, B.VALORDESPESACOBRANCA,\n"
                 "  B.FK_ENTIDADES, B.DIGITOVERIFICADOR, B.FK_INSTRUCOESCNAB1, B.FK_INSTRUCOESCNAB2,\n"
                 "  B.FK_INSTRUCOESCNAB3, B.FK_INSTRUCOESCNAB4, B.DATAMULTA, B.DATAMORA,\n"
                 "  E.NOME as NOMECLIENTE, C.CODIGO as CODIGOCARTEIRA, BC.CODIGOBANCO, CC.CONTACORRENTE,\n"
                 "  SB.CODIGO as CODIGOSTATUS, SB.DESCRICAO as DESCRICAOSTATUS\n"
                 "from BOLETOS B\n"
                 "  left outer join ENTIDADES E on E.PK = B.FK_ENTIDADES\n"
                 "  left outer join CARTEIRASCONTACORRENTE C on C.PK = B.FK_CARTEIRASCONTACORRENTE\n"
                 "  left outer join CONTACORRENTE CC on CC.PK = C.FK_CONTACORRENTE\n"
                 "  left outer join AGENCIAS AG on AG.PK = CC.FK_AGENCIAS\n"
                 "  left outer join BANCOS BC on BC.PK = AG.FK_BANCOS\n"
                 "  left outer join P_STATUSBOLETO(B.PK) S on 1 = 1\n"
                 "  left outer join STATUSBOLETO SB on SB.PK = S.FK_STATUS\n" +
                 CondicaoTipoSelectEmpresa("BOLETOS", "B", "NOSSONUMERO"),
          .Transacao = "TrBoletos",
          .Atualizacao = "updBoletos"},
         {.Nome = "QHistoricoBoleto",
          .Sql = "select H.PK, H.FK_LOTEBOLETOS, H.FK_BOLETOS, H.DATA, H.FK_STATUSBOLETO, H.OBSERVACAO,\n"
                 "  SB.CODIGO as CODIGOSTATUS, SB.DESCRICAO as DESCRICAOSTATUS, L.CODIGO as CODIGOLOTEBOLETOS\n"
                 "from HISTORICOBOLETO H\n"
                 "  left outer join STATUSBOLETO SB on SB.PK = H.FK_STATUSBOLETO\n"
                 "  left outer join LOTEBOLETOS L on L.PK = H.FK_LOTEBOLETOS\n"
                 "where H.FK_BOLETOS = :PK\n"
                 "order by H.DATA, H.PK",
          .Transacao = "TrBoletos",
          .Atualizacao = "updHistoricoBoleto",
          .Mestre = "QBoletos",
          .FieldLink = "FK_BOLETOS"},
         {.Nome = "QBoletoParcPagarReceber",
          .Sql = "select L.PK, L.FK_BOLETOS, L.FK_PARCPAGARRECEBER, P.DATAPREVISAO, P.DATAVENCIMENTO,\n"
                 "  P.DOCUMENTOPARCELA, P.VALORTOTAL, P.FK_TITULOPAGARRECEBER, T.FK_TIPODOCUMENTO, T.DATAEMISSAO,\n"
                 "  T.DESCRICAOHISTORICO, E.NOME, TD.CODIGO as CODIGOTIPODOCUMENTO\n"
                 "from BOLETOPARCPAGARRECEBER L\n"
                 "  left outer join PARCPAGARRECEBER P on P.PK = L.FK_PARCPAGARRECEBER\n"
                 "  left outer join TITULOPAGARRECEBER T on T.PK = P.FK_TITULOPAGARRECEBER\n"
                 "  left outer join ENTIDADES E on E.PK = T.FK_ENTIDADES\n"
                 "  left outer join TIPODOCUMENTO TD on TD.PK = T.FK_TIPODOCUMENTO\n"
                 "where L.FK_BOLETOS = :PK\n"
                 "order by L.PK",
          .Transacao = "TrBoletos",
          .Atualizacao = "updBoletoParcPagarReceber",
          .Mestre = "QBoletos",
          .FieldLink = "FK_BOLETOS"},
         {.Nome = "QParcPagarReceber",
          .Sql = "select P.PK, P.DOCUMENTOPARCELA, P.DATAVENCIMENTO, P.VALORTOTAL, T.DATAEMISSAO,\n"
                 "  T.DESCRICAOHISTORICO, T.FK_ENTIDADES, E.NOME as NOMECLIENTE\n"
                 "from TITULOPAGARRECEBER T\n"
                 "  join PARCPAGARRECEBER P on P.FK_TITULOPAGARRECEBER = T.PK\n"
                 "  join PROC_STATUSATUALPARCTITULO(P.PK) S on 1 = 1\n"
                 "  join P_STATUSBOLETOPARCELA(P.PK) SB on 1 = 1\n"
                 "  left outer join ENTIDADES E on E.PK = T.FK_ENTIDADES\n"
                 "where T.FK_NOTAFISCALSAIDA = :iFK_NotaFiscalSaida and T.PAGARRECEBER = 'R'\n"
                 "  and P.FK_TIPOPAGAMENTORECEBIMENTO = 6 and S.FK_STATUS not between 7 and 11\n"
                 "  and SB.FK_STATUS in (0, 4, 5)\n"
                 "order by P.NUMERODAPARCELA, P.PK",
          .Transacao = "TrParcPagarReceber"},
         {.Nome = "QDadosCarteira",
          .Sql = "select C.PK, C.CODIGO, C.NUMEROULTIMOBOLETO, C.FK_CONTACORRENTE, C.GERANUMEROBOLETO,\n"
                 "  C.FORMAEMISSAOBOLETO, C.FK_INSTRUCOESCNAB1, C.FK_INSTRUCOESCNAB2, C.FK_INSTRUCOESCNAB3,\n"
                 "  C.FK_INSTRUCOESCNAB4, C.DIASPARAPROTESTO, CC.CONTACORRENTE, CC.DIGITOVERIFICADOR as DIGITOCONTA,\n"
                 "  CC.IDENTIFICACAOEMPRESA, AG.CODIGOAGENCIA, AG.DIGITOVERIFICADOR as DIGITOAGENCIA, AG.NOMEAGENCIA,\n"
                 "  BC.CODIGOBANCO, F.PERCDESCONTOBOLETOS, F.DIASLIMITEDESCONTOBOLETOS, F.PERCMULTABOLETOS,\n"
                 "  F.PERCMORABOLETOS, F.DIASMULTABOLETOS, F.DIASMORABOLETOS\n"
                 "from CARTEIRASCONTACORRENTE C\n" +
                 std::string(ContaDaCarteira) +
                 "  left outer join CONFIGURACAOFINANCEIRO F on F.FK_EMPRESA = CC.FK_EMPRESAS\n"
                 "where C.PK = :iFK_CarteirasContaCorrente",
          .Transacao = "TrParcPagarReceber"},
         {.Nome = "QDadosEmitente",
          .Sql = "select EM.NOME, EM.CNPJ, EM.CPF, EM.ENDERECO, EM.NUMERO, EM.COMPLEMENTO, EM.BAIRRO, EM.MUNICIPIO,\n"
                 "  EM.CEP, EM.TELEFONE, EM.TIPOEMPRESA, ES.SIGLAESTADOS, F.MENSAGEMBOLETO, F.COMPROVANTEENTREGABOLETO,\n"
                 "  F.ADICHISTTITULONOBOLETO, CC.CONTACORRENTE, CC.DIGITOVERIFICADOR as DIGITOCONTA,\n"
                 "  CC.IDENTIFICACAOEMPRESA, AG.CODIGOAGENCIA, AG.DIGITOVERIFICADOR as DIGITOAGENCIA, BC.CODIGOBANCO,\n"
                 "  BC.LOGOBOLETO, BC.NOMEREDUZIDO,\n"
                 "  (select first 1 I.ENDERECOINTERNET from EMPRESAINTERNET I\n"
                 "   where I.FK_EMPRESAS = EM.PK and I.FK_TIPOENDERECOINTERNET = 2 order by I.PK) as SITE\n"
                 "from EMPRESAS EM\n"
                 "  join ESTADOS ES on ES.PK = EM.FK_ESTADOS\n"
                 "  join CONFIGURACAOFINANCEIRO F on F.FK_EMPRESA = EM.PK\n"
                 "  join CARTEIRASCONTACORRENTE C on C.PK = :iFK_Carteira\n" +
                 std::string(ContaDaCarteira) +
                 "where EM.PK = :iFK_Empresas",
          .Transacao = "TrEmissaoBoletos"},
         {.Nome = "QBoletosEmitir",
          .Sql = "select E.NOME as NOMECLIENTE, E.CPF, E.CNPJ, B.PK, B.FK_ENTIDADES, B.FK_CARTEIRASCONTACORRENTE,\n"
                 "  B.NOSSONUMERO, B.NUMERODOCUMENTO, B.VALOR, B.EMISSAO, B.VENCIMENTO, B.VALORABATIMENTO,\n"
                 "  B.VALORDESCONTO, B.LIMITEDESCONTO, B.PERCDESCONTO, B.DATAMULTA, B.PERCMULTA, B.DATAMORA,\n"
                 "  B.PERCMORA, B.INSTRUCOESADICIONAIS, C.CODIGO as CODIGOCARTEIRA,\n"
                 "  C.MENSAGEMBOLETO as MENSAGEMBOLETOCARTEIRA, C.DIASPARAPROTESTO,\n"
                 "  I1.DESCRICAO as DESCRICAOINSTRUCAO1, I2.DESCRICAO as DESCRICAOINSTRUCAO2,\n"
                 "  I3.DESCRICAO as DESCRICAOINSTRUCAO3, I4.DESCRICAO as DESCRICAOINSTRUCAO4,\n"
                 "  BE.NOME as NOMEBENEFICIARIO, BE.CNPJ as CNPJBENEFICIARIO, BE.ENDERECO as ENDERECOBENEFICIARIO,\n"
                 "  BE.NUMERO as NUMEROBENEFICIARIO, BE.COMPLEMENTO as COMPLEMENTOBENEFICIARIO,\n"
                 "  BE.BAIRRO as BAIRROBENEFICIARIO, BE.CIDADE as CIDADEBENEFICIARIO, BE.CEP as CEPBENEFICIARIO,\n"
                 "  BE.UF as UFBENEFICIARIO,\n"
                 "  EC.ENDERECO as ENDERECOCOBRANCA, EC.NUMERO as NUMEROCOBRANCA, EC.COMPLEMENTO as COMPLEMENTOCOBRANCA,\n"
                 "  EC.BAIRRO as BAIRROCOBRANCA, EC.CEP as CEPCOBRANCA, EC.CIDADE as CIDADECOBRANCA,\n"
                 "  EC.SIGLAESTADO as SIGLAESTADOCOBRANCA\n"
                 "from TITULOPAGARRECEBER T\n"
                 "  join PARCPAGARRECEBER P on P.FK_TITULOPAGARRECEBER = T.PK\n"
                 "  join BOLETOPARCPAGARRECEBER L on L.FK_PARCPAGARRECEBER = P.PK\n"
                 "  join BOLETOS B on B.PK = L.FK_BOLETOS\n"
                 "  join P_STATUSBOLETO(B.PK) S on 1 = 1\n"
                 "  left outer join ENTIDADES E on E.PK = B.FK_ENTIDADES\n"
                 "  left outer join CARTEIRASCONTACORRENTE C on C.PK = B.FK_CARTEIRASCONTACORRENTE\n"
                 "  left outer join CONTACORRENTE CC on CC.PK = C.FK_CONTACORRENTE\n"
                 "  left outer join BENEFICIARIOCONTACORRENTE BE on BE.PK = CC.FK_BENEFICIARIOCONTACORRENTE\n"
                 "  left outer join INSTRUCOESCNAB I1 on I1.PK = B.FK_INSTRUCOESCNAB1\n"
                 "  left outer join INSTRUCOESCNAB I2 on I2.PK = B.FK_INSTRUCOESCNAB2\n"
                 "  left outer join INSTRUCOESCNAB I3 on I3.PK = B.FK_INSTRUCOESCNAB3\n"
                 "  left outer join INSTRUCOESCNAB I4 on I4.PK = B.FK_INSTRUCOESCNAB4\n"
                 "  left outer join PROC_ENDERECOCOBRANCAENTIDADE(B.FK_ENTIDADES) EC on 1 = 1\n"
                 "where T.FK_NOTAFISCALSAIDA = :iFK_NotaFiscalSaida and S.FK_STATUS in (1, 2, 3)\n"
                 "order by B.FK_CARTEIRASCONTACORRENTE, B.VENCIMENTO, B.PK"},
         {.Nome = "QEmailsBoleto",
          .Sql = "select distinct B.PK as FK_BOLETOS, I.ENDERECOINTERNET\n"
                 "from BOLETOS B\n"
                 "  join ENTIDADESINTERNET I on I.FK_ENTIDADES = B.FK_ENTIDADES\n"
                 "where B.PK = :PK and I.FK_TIPOENDERECOINTERNET = 1 and I.FINANCEIRO = 'S'\n"
                 "union\n"
                 "select distinct B.PK, VI.ENDERECOINTERNET\n"
                 "from BOLETOS B\n"
                 "  join CONFIGURACAOVENDAS CV on CV.FK_EMPRESAS = B.FK_EMPRESAS and CV.COPIAVENDEDOREMAILCOBRANCA = 'S'\n"
                 "  join BOLETOPARCPAGARRECEBER L on L.FK_BOLETOS = B.PK\n"
                 "  join PARCPAGARRECEBER P on P.PK = L.FK_PARCPAGARRECEBER\n"
                 "  join TITULOPAGARRECEBER T on T.PK = P.FK_TITULOPAGARRECEBER\n"
                 "  join VENDEDORNOTAFISCAL V on V.FK_TITULOPAGARRECEBER = T.PK\n"
                 "    or (T.FK_NOTAFISCALSAIDA is not null and V.FK_NOTAFISCALSAIDA = T.FK_NOTAFISCALSAIDA)\n"
                 "  join VENDEDORINTERNET VI on VI.FK_VENDEDORES = V.FK_VENDEDOR\n"
                 "where B.PK = :PK and VI.FK_TIPOENDERECOINTERNET = 1",
          .Transacao = "TrEmissaoBoletos",
          .Mestre = "QBoletosEmitir"},
         {.Nome = "QParcelasBoleto",
          .Sql = "select L.FK_BOLETOS, T.DESCRICAOHISTORICO\n"
                 "from BOLETOPARCPAGARRECEBER L\n"
                 "  join PARCPAGARRECEBER P on P.PK = L.FK_PARCPAGARRECEBER\n"
                 "  join TITULOPAGARRECEBER T on T.PK = P.FK_TITULOPAGARRECEBER\n"
                 "where L.FK_BOLETOS = :PK\n"
                 "order by P.NUMERODAPARCELA, L.PK",
          .Transacao = "TrBoletos",
          .Mestre = "QBoletosEmitir",
          .FieldLink = "FK_BOLETOS"},
         {.Nome = "QProxNumBoleto",
          .Sql = "select IRESULT from P_PROXNUMBOLETO(:iPkCarteirasContaCorrente)",
          .Transacao = "TrProxNumBoleto"}},
    .Provedores = {{.Nome = "dspCadBoletos", .DataSet = "QBoletos"},
                   {.Nome = "dspParcPagarReceber", .DataSet = "QParcPagarReceber", .SomenteLeitura = true,
                    .ChavesMestre = {{"iFK_NotaFiscalSaida", "NOTAFISCALSAIDA"}}},
                   {.Nome = "dspDadosCarteira", .DataSet = "QDadosCarteira", .SomenteLeitura = true},
                   {.Nome = "dspDadosEmitente", .DataSet = "QDadosEmitente", .SomenteLeitura = true},
                   {.Nome = "dspBoletosEmitir", .DataSet = "QBoletosEmitir", .SomenteLeitura = true,
                    .ChavesMestre = {{"iFK_NotaFiscalSaida", "NOTAFISCALSAIDA"}}},
                   {.Nome = "dspProxNumBoleto", .DataSet = "QProxNumBoleto", .SomenteLeitura = true}},
};
