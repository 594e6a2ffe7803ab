#include "server/modules/balcao/ConsultasCaixa.h"

#include <strings.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/data/Delta.h"
#include "server/modules/balcao/DireitoMovimentoCaixa.h"

namespace ConsultasCaixa {

namespace {

const char* const NuncaCaixa = "where 1 = 0";

// The open batches of a desk: an opening movement and no closing one
// (constant, since other modules' definitions read it as they start).
constexpr const char* LoteAbertoCaixa =
    "exists(select 1 from MovimentoCaixa A where A.FK_LoteMovimentoCaixa = L.Pk and A.FK_TipoMovimento = 1)\n"
    "  and not exists(select 1 from MovimentoCaixa F where F.FK_LoteMovimentoCaixa = L.Pk and F.FK_TipoMovimento = 7)";

// The card receipts in the desk of the batch's movements of payment kind Tipo.
std::string SqlCartoesNoCaixa(const char* Tipo, const char* DebitoCredito) {
  return std::string(
             "select C.PK, C.APROVACAO, C.VALORVENDA, A.NOME as NOMEADMCARTAO\n"
             "from ControleCartao C\n"
             "  left outer join AdmCartaoCredito A on A.Pk = C.FK_AdmCartaoCredito\n"
             "where C.CARTAODEBITOCREDITO = '") +
         DebitoCredito +
         "' and C.EMCAIXA = 'S'\n"
         "  and exists(select 1 from MovimentoCaixa M where M.FK_BaixaPagarReceber = C.FK_BaixaPagarReceber\n"
         "    and M.FK_LoteMovimentoCaixa = :FK_LOTEMOVIMENTOCAIXA and M.FK_TipoPagamentoRecebimento = " +
         Tipo +
         ")\n"
         "order by C.PK";
}

}  // namespace

std::vector<DefinicaoAtualizacao> Atualizacoes() {
  return {{.Nome = "updBaixaPagarReceber", .Tabela = "BAIXAPAGARRECEBER"},
          {.Nome = "updParcelasPagasBaixa", .Tabela = "PARCELASPAGASBAIXA"},
          {.Nome = "updControleCheques", .Tabela = "CONTROLECHEQUE"},
          {.Nome = "updHistoricoCheque", .Tabela = "HISTORICOCHEQUE"},
          {.Nome = "updControleCartao", .Tabela = "CONTROLECARTAO"},
          {.Nome = "updParcelasControleCartao", .Tabela = "PARCELASCONTROLECARTAO"},
          {.Nome = "updLoteMovimento", .Tabela = "LOTEMOVIMENTOCAIXA"},
          {.Nome = "updMovimentoCaixa", .Tabela = "MOVIMENTOCAIXA"},
          {.Nome = "updDadosCaixa",
           .Tabela = "CAIXA",
           .Insere = "update CAIXA set SALDODINHEIRO = :SALDODINHEIRO where PK = :PK",
           .Altera = "update CAIXA set SALDODINHEIRO = :SALDODINHEIRO where PK = :OLD_PK",
           .Apaga = "update CAIXA set SALDODINHEIRO = SALDODINHEIRO where PK = :OLD_PK"},
          {.Nome = "updAtualizaCheques", .Tabela = "HISTORICOCHEQUE"},
          {.Nome = "updAtualizaCartao",
           .Tabela = "CONTROLECARTAO",
           .Insere = "update CONTROLECARTAO set EMCAIXA = :EMCAIXA where PK = :PK",
           .Altera = "update CONTROLECARTAO set EMCAIXA = :EMCAIXA where PK = :OLD_PK",
           .Apaga = "delete from CONTROLECARTAO where PK = :OLD_PK"},
          AtualizacaoAutenticacaoDigital()};
}

std::vector<DefinicaoQuery> Queries(const std::string& Transacao, bool DadosComLoja) {
  const auto Escrita = [&Transacao](const char* Nome, const char* Atualizacao, std::string Sql, const char* Mestre = "",
                                    const char* FieldLink = "") {
    return DefinicaoQuery{.Nome = Nome,
                          .Sql = std::move(Sql),
                          .Transacao = Transacao,
                          .Atualizacao = Atualizacao,
                          .Mestre = Mestre,
                          .FieldLink = FieldLink};
  };
  return {
      Escrita("QBaixaPagarReceber", "updBaixaPagarReceber",
              "select B.PK, B.FK_EMPRESAS, B.FK_CONTACORRENTE, B.FK_USUARIO, B.FK_TIPOPAGAMENTORECEBIMENTO,\n"
              "  B.DATABAIXA, B.OBSERVACAO, B.DESCRICAOHISTORICO, B.PAGARRECEBER, B.VALORPAGOBAIXA,\n"
              "  B.SUPRIMEINSERTMVTOBANCO\n"
              "from BaixaPagarReceber B\n" +
                  std::string(NuncaCaixa)),
      Escrita("QParcelasPagasBaixa", "updParcelasPagasBaixa",
              "select PB.PK, PB.FK_PARCELAPAGARRECEBER, PB.FK_BAIXAPAGARRECEBER, PB.FK_ENTIDADES,\n"
              "  PB.PERCENTUALJUROS, PB.VALORJUROS, PB.PERCENTUALDESCONTO, PB.VALORDESCONTO,\n"
              "  PB.VALORABATIMENTOS, PB.PERCENTUALMORA, PB.VALORMORA, PB.VALORBAIXA, PB.BAIXATOTAL,\n"
              "  PB.VALORPARCELA, PB.VALORPARCELAPAGO, PB.FK_DEVOLUCAOVENDA\n"
              "from ParcelasPagasBaixa PB\n"
              "where PB.FK_BAIXAPAGARRECEBER = :PK",
              "QBaixaPagarReceber", "FK_BAIXAPAGARRECEBER"),
      Escrita("QControleCheques", "updControleCheques",
              "select C.PK, C.FK_BAIXAPAGARRECEBER, C.FK_BANCOS, C.FK_EMPRESAS, C.FK_ENTIDADES, C.FK_HISTORICOS,\n"
              "  C.AGENCIA, C.CHEQUE, C.CONTA, C.DATAEMISSAO, C.DATAPARADEPOSITO, C.EMITENTE, C.LANCAMENTO,\n"
              "  C.NUMEROCONTROLE, C.VALOR\n"
              "from ControleCheque C\n"
              "where C.FK_BAIXAPAGARRECEBER = :PK",
              "QBaixaPagarReceber", "FK_BAIXAPAGARRECEBER"),
      Escrita("QHistoricoCheque", "updHistoricoCheque",
              "select H.PK, H.FK_CONTROLECHEQUE, H.FK_STATUSCHEQUE, H.DATAOCORRENCIA, H.OBSERVACAO\n"
              "from HistoricoCheque H\n"
              "where H.FK_CONTROLECHEQUE = :PK",
              "QControleCheques", "FK_CONTROLECHEQUE"),
      Escrita("QControleCartao", "updControleCartao",
              "select C.PK, C.FK_ADMCARTAOCREDITO, C.FK_BAIXAPAGARRECEBER, C.FK_EMPRESAS, C.APROVACAO,\n"
              "  C.CARTAODEBITOCREDITO, C.CODIGO, C.DATALANCAMENTO, C.EMCAIXA, C.NUMEROPARCELAS,\n"
              "  C.PARCPELAADMINISTRADORA, C.TAXAADMINISTRATIVA, C.VALORVENDA\n"
              "from ControleCartao C\n"
              "where C.FK_BAIXAPAGARRECEBER = :PK",
              "QBaixaPagarReceber", "FK_BAIXAPAGARRECEBER"),
      Escrita("QParcelasControleCartao", "updParcelasControleCartao",
              "select P.PK, P.FK_CONTROLECARTAO, P.DATAREPASSE, P.NUMEROPARCELA, P.VALOREMABERTO,\n"
              "  P.VALORPARCELA, P.VALORRECEBER\n"
              "from ParcelasControleCartao P\n"
              "where P.FK_CONTROLECARTAO = :PK",
              "QControleCartao", "FK_CONTROLECARTAO"),
      Escrita("QLoteMovimento", "updLoteMovimento",
              std::string("select L.PK, L.FK_USUARIOS, L.FK_EMPRESAS, L.FK_CAIXA,\n"
                          "  (select S.SALDOCAIXA from PROC_SALDOCAIXAEMABERTO(L.PK) S) as SALDOCAIXA\n"
                          "from LoteMovimentoCaixa L\n"
                          "where L.FK_CAIXA = :FK_CAIXA\n"
                          "  and ") +
                  LoteAbertoCaixa),
      Escrita("QMovimentoCaixa", "updMovimentoCaixa",
              "select M.PK, M.FK_BAIXAPAGARRECEBER, M.FK_LOTEMOVIMENTOCAIXA, M.FK_MOVIMENTOCAIXA,\n"
              "  M.FK_TIPOMOVIMENTO, M.FK_TIPOPAGAMENTORECEBIMENTO, M.FK_USUARIOLIBERACAO, M.DATA,\n"
              "  M.DESCRICAOHISTORICO, M.HORA, M.VALOR\n"
              "from MovimentoCaixa M\n" +
                  std::string(NuncaCaixa)),
      // A series not found leaves the desk's row, without the series' columns.
      {.Nome = "QDadosCaixa",
       .Sql = "select C.Pk, C.Codigo, C.Descricao, C.SaldoDinheiro, L.ValorLimiteSangria, L.SangriaObrigatoria,\n"
              "  L.FK_SerieNotaCaixa, L.FK_ContaCorrenteSangria, S.Fk_ConfiguracaoFormularios, S.FK_TipoDocumento,\n"
              "  F.NFSPreNumerada\n"
              "from Caixa C\n"
              "  left outer join SerieNota S on S.Pk = :iPkSerieNota\n"
              "  " +
              std::string(DadosComLoja ? "join" : "left outer join") +
              " ConfiguracaoLoja L on L.FK_Empresas = C.FK_Empresas\n"
              "  left outer join ConfiguracaoFormularios F on F.Pk = S.FK_ConfiguracaoFormularios\n"
              "where C.Pk = :FK_Caixa and C.FK_Empresas = :FK_Empresas",
       // The desk's money is written with the closing movement, in its transaction.
       .Transacao = Transacao,
       .Atualizacao = "updDadosCaixa"},
      {.Nome = "QConsultaMovimento",
       .Sql = "select M.VALOR, M.DATA, M.HORA, M.FK_TIPOPAGAMENTORECEBIMENTO, M.FK_TIPOMOVIMENTO,\n"
              "  M.DESCRICAOHISTORICO, TP.DESCRICAO as DESCRTIPOPGTORECBTO, TM.DESCRICAO as DESCRTIPOMOVIMENTO,\n"
              "  U.NOME as USUARIOLIBERACAO\n"
              "from MovimentoCaixa M\n"
              "  left outer join TipoPagamentoRecebimento TP on TP.Pk = M.FK_TIPOPAGAMENTORECEBIMENTO\n"
              "  left outer join TipoMovimentoCaixa TM on TM.Pk = M.FK_TIPOMOVIMENTO\n"
              "  left outer join Usuarios U on U.Pk = M.FK_USUARIOLIBERACAO\n"
              "where M.FK_LOTEMOVIMENTOCAIXA = :FK_LOTEMOVIMENTOCAIXA\n"
              "order by M.DATA, M.HORA, M.PK"},
      {.Nome = "QSangriaCaixa",
       .Sql = "select S.FK_TIPOPAGAMENTORECEBIMENTO, S.FK_LOTEMOVIMENTOCAIXA, S.VALOR\n"
              "from PROC_SALDOCAIXAPORTIPORECBTO(:IFK_LOTEMOVIMENTOCAIXA) S"},
      {.Nome = "QChequesSangria",
       .Sql = "select C.Pk, C.Fk_Historicos, C.Conta, C.Agencia, C.Cheque, C.DataEmissao, C.Emitente, C.Valor,\n"
              "  B.CodigoBanco\n"
              "from ControleCheque C\n"
              "  left outer join Bancos B on B.Pk = C.FK_Bancos\n"
              "where exists(select 1 from MovimentoCaixa M where M.FK_BaixaPagarReceber = C.FK_BaixaPagarReceber\n"
              "    and M.FK_LoteMovimentoCaixa = :Fk_LoteMovimentoCaixa and M.FK_TipoPagamentoRecebimento = 2)\n"
              "  and (select S.iPkStatus from Proc_StatusAtualCheque(C.Pk) S) = 2\n"
              "order by C.Pk"},
      {.Nome = "QCartaoCreditoSangria", .Sql = SqlCartoesNoCaixa("3", "C")},
      {.Nome = "QCartaoDebitoSangria", .Sql = SqlCartoesNoCaixa("4", "D")},
      Escrita("QAtualizaCheques", "updAtualizaCheques",
              "select H.PK, H.FK_STATUSCHEQUE, H.FK_CONTROLECHEQUE, H.DATAOCORRENCIA\n"
              "from HistoricoCheque H\n" +
                  std::string(NuncaCaixa)),
      Escrita("QAtualizaCartao", "updAtualizaCartao",
              "select C.PK, C.EMCAIXA\nfrom ControleCartao C\n" + std::string(NuncaCaixa)),
      // The session's own user (iPkUsuario is the session's).
      {.Nome = "QTipoMovimentoCaixaUsuario",
       .Sql = "select O.PK\n"
              "from OperadorPorTipoMovimento O\n"
              "where O.FK_USUARIOS = :iPkUsuario and O.FK_TIPOMOVIMENTO = :FK_TIPOMOVIMENTO"},
      QAutorizanteTipoMovimento(),
      QAutenticacaoDigital(Transacao)};
}

std::vector<DefinicaoProvedor> Provedores() {
  return {{.Nome = "dspBaixaPagarReceber", .DataSet = "QBaixaPagarReceber"},
          {.Nome = "dspLoteMovimento", .DataSet = "QLoteMovimento", .ChavesMestre = {{"FK_CAIXA", "CAIXA"}}},
          // A movement's kind is the session's user's, or a consent verified in the session.
          {.Nome = "dspMovimentoCaixa",
           .DataSet = "QMovimentoCaixa",
           .DireitoPorLinha = DireitoPorTipoMovimentoCaixa()},
          {.Nome = "dspDadosCaixa", .DataSet = "QDadosCaixa"},
          {.Nome = "dspConMovimentoCaixaAberto",
           .DataSet = "QConsultaMovimento",
           .SomenteLeitura = true,
           .ChavesMestre = {{"FK_LOTEMOVIMENTOCAIXA", "LOTEMOVIMENTOCAIXA"}}},
          {.Nome = "dspSangriaCaixa",
           .DataSet = "QSangriaCaixa",
           .SomenteLeitura = true,
           .ChavesMestre = {{"IFK_LOTEMOVIMENTOCAIXA", "LOTEMOVIMENTOCAIXA"}}},
          {.Nome = "dspChequesSangria",
           .DataSet = "QChequesSangria",
           .SomenteLeitura = true,
           .ChavesMestre = {{"Fk_LoteMovimentoCaixa", "LOTEMOVIMENTOCAIXA"}}},
          {.Nome = "dspCartaoCreditoSangria",
           .DataSet = "QCartaoCreditoSangria",
           .SomenteLeitura = true,
           .ChavesMestre = {{"FK_LOTEMOVIMENTOCAIXA", "LOTEMOVIMENTOCAIXA"}}},
          {.Nome = "dspCartaoDebitoSangria",
           .DataSet = "QCartaoDebitoSangria",
           .SomenteLeitura = true,
           .ChavesMestre = {{"FK_LOTEMOVIMENTOCAIXA", "LOTEMOVIMENTOCAIXA"}}},
          {.Nome = "dspAtualizaCheques", .DataSet = "QAtualizaCheques"},
          {.Nome = "dspAtualizaCartao", .DataSet = "QAtualizaCartao"},
          {.Nome = "dspTipoMovimentoCaixaUsuario",
           .DataSet = "QTipoMovimentoCaixaUsuario",
           .Papel = TPapelProvedor::UsuarioDaSessao,
           .SomenteLeitura = true},
          ProvedorAutorizanteTipoMovimento(),
          ProvedorAutenticacaoDigital()};
}

namespace {

// Functions, since other modules' definitions read them as they start.
std::vector<std::string> ColunasMensagens() { return {"MENSAGEMADICIONAL", "MENSAGEMCALCULADA", "MENSAGEMFISCAL"}; }
std::vector<std::string> ColunasAutenticacao() { return {"AUTENTICACAODIGITAL"}; }

bool ColunaDaLista(const std::string& Nome, const std::vector<std::string>& Colunas) {
  for (const std::string& C : Colunas)
    if (strcasecmp(C.c_str(), Nome.c_str()) == 0) return true;
  return false;
}

}  // namespace

// An inserted or deleted row leaves the invoice as it is.
DefinicaoAtualizacao AtualizacaoSoColunasDaNota(const char* Nome, const std::vector<std::string>& Colunas) {
  std::string Sets;
  for (const std::string& C : Colunas) Sets += (Sets.empty() ? "" : ", ") + C + " = :" + C;
  return {.Nome = Nome,
          .Tabela = "NOTAFISCALSAIDA",
          .Insere = "update NOTAFISCALSAIDA set PK = PK where PK = :PK",
          .Altera = "update NOTAFISCALSAIDA set " + Sets + " where PK = :OLD_PK",
          .Apaga = "update NOTAFISCALSAIDA set PK = PK where PK = :OLD_PK"};
}

void ConfereSoAlteraColunas(const TDelta& Delta, const std::vector<std::string>& Colunas) {
  std::string Lista;
  for (const std::string& C : Colunas) Lista += (Lista.empty() ? "" : ", ") + C;
  const std::string Recusa = "Esta gravação somente altera " + Lista + " de notas fiscais existentes.";
  for (const TLinhaDelta& L : Delta.Linhas) {
    if (L.Status == TUpdateStatus::usUnmodified) continue;
    if (L.Status != TUpdateStatus::usModified) throw std::runtime_error(Recusa);
    for (size_t I = 0; I < Delta.Campos.size() && I < L.Novos.size(); ++I) {
      const bool Mudou = I >= L.Originais.size() || !(L.Novos[I] == L.Originais[I]);
      if (Mudou && !ColunaDaLista(Delta.Campos[I].Name, Colunas)) throw std::runtime_error(Recusa);
    }
  }
}

void ConfereSoMensagens(const TDelta& Delta, TKvDataBase&) { ConfereSoAlteraColunas(Delta, ColunasMensagens()); }

void ConfereSoAutenticacao(const TDelta& Delta, TKvDataBase&) { ConfereSoAlteraColunas(Delta, ColunasAutenticacao()); }

DefinicaoAtualizacao AtualizacaoAutenticacaoDigital() {
  return AtualizacaoSoColunasDaNota("updAutenticacaoDigital", ColunasAutenticacao());
}

DefinicaoAtualizacao AtualizacaoCalculaMensagens() {
  return AtualizacaoSoColunasDaNota("updCalculaMensagens", ColunasMensagens());
}

DefinicaoProvedor ProvedorAutenticacaoDigital() {
  return {.Nome = "dspAutenticacaoDigital",
          .DataSet = "QAutenticacaoDigital",
          .ConfereDelta = ConfereSoAutenticacao,
          .ChavesMestre = {{.Param = "sPksNota", .Tabela = "NOTAFISCALSAIDA", .Lista = true}}};
}

DefinicaoQuery QAutenticacaoDigital(const std::string& Transacao) {
  return {.Nome = "QAutenticacaoDigital",
          .Sql = "select N.Pk, cast(N.Cnpj as varchar(18)) as Cnpj, cast(N.CPF as varchar(14)) as CPF,\n"
                 "  cast(N.CodigoNota as integer) as CodigoNota,\n"
                 "  cast(N.TotalNotaSaida as numeric(18,2)) as TotalNotaSaida,\n"
                 "  cast(N.BaseIcms as numeric(18,2)) as BaseIcms, cast(N.TotalIcms as numeric(18,2)) as TotalIcms,\n"
                 "  N.AutenticacaoDigital, E.PessoaJuridica\n"
                 "from PROC_KV_STRINGTOARRAYINTEGER(:sPksNota) L\n"
                 "  join NotaFiscalSaida N on N.Pk = L.IItem\n"
                 "  left outer join Entidades E on E.Pk = N.FK_Entidades",
          .Transacao = Transacao,
          .Atualizacao = "updAutenticacaoDigital"};
}

// With the state of each invoice's billing address and its customer's ICMS
// exemption reason.
DefinicaoQuery QCalculaMensagens(const std::string& Transacao) {
  return {.Nome = "QCalculaMensagens",
          .Sql = "select N.Pk, N.MensagemAdicional, N.MensagemCalculada, N.MensagemFiscal, N.TotalMercadorias,\n"
                 "  N.ValorIcmsZFM, N.ValorPisMercadorias, N.ValorCofinsMercadorias, N.ValorPisZFM,\n"
                 "  N.ValorCofinsZFM, N.ValorPisServico, N.ValorCofinsServico, N.AliquotaIcmsSimples,\n"
                 "  N.ValorIcmsSimples, N.ValorPisRetido, N.ValorCofinsRetido, N.ValorTotalImpostos,\n"
                 "  N.ValorIcmsInterestUFDestino, N.ValorIcmsInterestUFRemetente, N.ValorFcpUFDestino,\n"
                 "  N.BaseFcpSt, N.ValorFcpSt, N.ValorServico, N.ValorTotalDesconto,\n"
                 "  (select first 1 E.UF from EnderecosNFSaida E\n"
                 "   where E.FK_NotaFiscalSaida = N.Pk and E.FK_TipoEndereco = 2\n"
                 "   order by E.Pk) as UFDestinatario,\n"
                 "  (select first 1 C.FK_MotivoIsencaoIcms from Clientes C\n"
                 "   where C.FK_Entidades = N.FK_Entidades order by C.Pk) as FK_MotivoIsencaoIcms\n"
                 "from NotaFiscalSaida N\n"
                 "where N.Pk in (select L.IItem from PROC_KV_STRINGTOARRAYINTEGER(:sPksNota) L)\n"
                 "  and (position('[[' in N.MensagemAdicional) > 0 or position('[[' in N.MensagemCalculada) > 0\n"
                 "       or position('[[' in N.MensagemFiscal) > 0)",
          .Transacao = Transacao,
          .Atualizacao = "updCalculaMensagens"};
}

}  // namespace ConsultasCaixa
