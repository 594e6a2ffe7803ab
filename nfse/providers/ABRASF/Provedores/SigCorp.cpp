// SigCorp: 2.03 answers with dates whose order the municipality's
// "FormatoData" gives and cancels through "CancelaNota"; 2.04 takes the
// message in a CDATA section and acts on the municipality's namespace of the
// environment.
#include "nfse/providers/ABRASF/Provedores/SigCorp.h"

#include <string>

#include "nfse/core/AuxiliarProvedor.h"
#include "nfse/core/NFSeWebserviceResponse.h"
#include "nfse/core/PerfilProvedor.h"
#include "nfse/core/UrisProvedor.h"
#include "nfse/providers/ABRASF/Provedores/LinhasABRASFv2.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "nfse/providers/ABRASF/RespostaABRASF.h"
#include "platform/xml/ArvoreXml.h"

namespace NFSe {

namespace {

using O = TOperacaoNFSe;
using namespace RespostaABRASF;

constexpr TipoCampoXml DiaPrimeiro = tcxDataBR;
constexpr TipoCampoXml MesPrimeiro = TipoCampoXml::DataMesPrimeiro;

// Year first, unless "FormatoData" holds the day-first or (winning) the
// month-first text of the date.
TFormatoData PorFormatoData(const std::string& Data) {
  return TFormatoData(tcxDataHora, "FormatoData",
                      {{Data + "DDMMAAAA", DiaPrimeiro}, {Data + "MMDDAAAA", MesPrimeiro}});
}

std::vector<TAjusteEscritor> EscritorComum() {
  return {{"FormatoAliq", static_cast<int32_t>(tcxDecimal2)}};
}

// The rows of 2.03; 2.04 changes three of them.
std::vector<TLinhaOperacao> Linhas203() {
  std::vector<TLinhaOperacao> Linhas = LinhasABRASFv2("ConsultarNfseFaixaResposta");
  for (TLinhaOperacao& Linha : Linhas) {
    if (Linha.Servico == O::opRecepcionarSincrono) Linha.Resposta = "EnviarLoteRpsResposta";
    if (Linha.Servico == O::opCancelarNFSe) Linha.Op = "CancelaNota";
  }
  return Linhas;
}

const TPerfilProvedor PerfilSigCorp203 = [] {
  TPerfilProvedor P;
  P.Geral.UseCertificateHTTP = false;
  P.Geral.QuebradeLinha = "|";
  P.Versoes.VersaoDados = P.Versoes.VersaoAtrib = "2.03";
  P.Assinatura.Assina = {&TConfigAssinar::Rps, &TConfigAssinar::CancelarNFSe,
                         &TConfigAssinar::RpsGerarNFSe};
  P.Mensagens.FormaCabecalho = TFormaCabecalho::fcAbrasf;
  P.Datas.FormatoDataRecebimento = TFormatoData(MesPrimeiro);
  P.Datas.FormatoDataEmissao = PorFormatoData("NFSe");
  P.Datas.FormatoDataHora = PorFormatoData("Canc");
  P.Datas.Data(TDataLeitor::dlDataHoraCancelamento) = PorFormatoData("Canc");
  P.Datas.Data(TDataLeitor::dlDataEmissao) = PorFormatoData("NFSe");
  P.Datas.Data(TDataLeitor::dlDataEmissaoRps) = PorFormatoData("Rps");
  P.Escritor = EscritorComum();
  for (const char* Tag :
       {"NrOcorrValorPis", "NrOcorrValorCofins", "NrOcorrValorInss", "NrOcorrValorIr",
        "NrOcorrValorCsll", "NrOcorrValorIss", "NrOcorrDescontoIncondicionado",
        "NrOcorrDescontoCondicionado"})
    P.Escritor.push_back({Tag, 1});
  P.Uris = {{"SigCorpNet", TFonteUri::fuSecao, "http://tempuri.org/"}};
  TOperacoesPerfil& Op = P.Operacoes;
  Op.Forma.Envoltorios = {{"{Op}", "tem", "SigCorpNet", TLocalNamespace::lnNoEnvelope}};
  Op.Forma.Cabecalho = {"tem:nfseCabecMsg", TConteudoParte::cpEscapado};
  Op.Forma.Dados = {"tem:nfseDadosMsg", TConteudoParte::cpEscapado};
  Op.Acao = {TOrigemAcao::oaPapel, "SigCorpNet", ""};
  Op.Caminho = {"{Op}Result", "{Resposta}"};
  Op.Linhas = Linhas203();
  P.AjusteRetorno = {PassoDecodificaEntidadesHtml(), PassoRemoveDeclaracaoXml(false),
                     PassoLimpaQuebrasDeLinha()};
  return P;
}();

const TPerfilProvedor PerfilSigCorp204 = [] {
  TPerfilProvedor P;
  P.Geral.QuebradeLinha = "|";
  P.Geral.ConsultaPorFaixaPreencherNumNfseFinal = true;
  P.Versoes.VersaoDados = P.Versoes.VersaoAtrib = "2.04";
  P.Assinatura.Assina = {&TConfigAssinar::Rps, &TConfigAssinar::CancelarNFSe,
                         &TConfigAssinar::RpsGerarNFSe, &TConfigAssinar::LoteRps,
                         &TConfigAssinar::SubstituirNFSe};
  P.Mensagens.GerarPrestadorLoteRps = true;
  P.Mensagens.FormaCabecalho = TFormaCabecalho::fcAbrasf;
  P.Escritor = EscritorComum();
  P.Escritor.insert(P.Escritor.end(), {{"NrOcorrInformacoesComplementares", 0},
                                       {"NrOcorrCep", 1},
                                       {"NrOcorrAliquota", 1},
                                       {"NrOcorrCodigoPaisTomador", -1},
                                       {"TagTomador", std::string("TomadorServico")}});
  P.Uris = {{"NameSpace", TFonteUri::fuNameSpace}};
  TOperacoesPerfil& Op = P.Operacoes;
  Op.Forma.Envoltorios = {{"{Op}", "ws", "NameSpace", TLocalNamespace::lnNoEnvelope}};
  // A "]]>" of the message is split over two sections.
  Op.Forma.Dados = {"xml", TConteudoParte::cpCData};
  Op.Acao = {TOrigemAcao::oaPapel, "NameSpace", "#"};
  Op.Caminho = {"{Op}Result", "{Resposta}"};
  Op.Linhas = Linhas203();
  for (TLinhaOperacao& Linha : Op.Linhas) {
    if (Linha.Servico == O::opRecepcionarSincrono) Linha.Resposta = "EnviarLoteRpsSincronoResposta";
    if (Linha.Servico == O::opConsultarNFSePorFaixa) Linha.Op = "ConsultarNfseFaixa";
    if (Linha.Servico == O::opCancelarNFSe) Linha.Op = "CancelarNfse";
  }
  P.AjusteRetorno = {PassoDecodificaEntidadesHtml(), PassoRemoveDeclaracaoXml(false),
                     PassoLimpaQuebrasDeLinha()};
  return P;
}();

}  // namespace

TDateTime TNFSeR_SigCorp203::LeDataHoraCancelamento(TElementoXml No) {
  return DataDe(No, "DataHoraCancelamento",
                FormatoData(TDataLeitor::dlDataHoraCancelamento, tcxDataHora));
}

std::unique_ptr<TNFSeRClass> TVEZuNFSeProviderSigCorp203::CriaLeitor(TNFSe& NFSe) {
  return std::make_unique<TNFSeR_SigCorp203>(NFSe, this);
}

void TVEZuNFSeProviderSigCorp203::TrataRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) {
  TrataRetorno(
      Resposta, [&](TElementoXml Raiz) { LeMensagensRetorno(Raiz, Resposta); },
      [&](TElementoXml Raiz) {
        Resposta.Sucesso = Resposta.Erros.Count() == 0;
        const TElementoXml Ret = Raiz.FilhoLocal("RetCancelamento");
        if (!Ret) {
          CancelamentoNaoConfirmado(Resposta, TMensagemNFSe::msgSemRetornoCancelamento);
          return;
        }
        const TElementoXml Nfse = Ret.FilhoLocal("NfseCancelamento");
        if (!Nfse) {
          CancelamentoNaoConfirmado(Resposta, TMensagemNFSe::msgSemNfseCancelamento);
          return;
        }
        const TElementoXml Canc = Nfse.FilhoLocal("Cancelamento");
        const TElementoXml Confirmacao = Canc ? Canc.FilhoLocal("Confirmacao") : TElementoXml();
        if (!Confirmacao) {
          CancelamentoNaoConfirmado(Resposta, TMensagemNFSe::msgSemConfirmacaoCancelamento);
          return;
        }
        TRetCancelamento& RetCanc = Resposta.RetCancelamento();
        RetCanc.DataHora = Data(Confirmacao, "DataHoraCancelamento", FormatoDataHora);
        const TElementoXml Pedido = Confirmacao.FilhoLocal("Pedido");
        const TElementoXml Inf =
            Pedido ? Pedido.FilhoLocal("InfPedidoCancelamento") : TElementoXml();
        if (!Inf) return;
        TPedidoCancelamento& P = RetCanc.Pedido;
        P.InfID.ID = Inf.Atributo(IdentificadorAssinatura(*this));
        P.CodigoCancelamento = Texto(Inf, "CodigoCancelamento");
        const TElementoXml Id = Inf.FilhoLocal("IdentificacaoNfse");
        if (!Id) return;
        P.IdentificacaoNfse.Numero = Texto(Id, "Numero");
        P.IdentificacaoNfse.Cnpj = Texto(Id, "Cnpj");
        if (const TElementoXml CpfCnpj = Id.FilhoLocal("CpfCnpj"); CpfCnpj && P.IdentificacaoNfse.Cnpj.empty())
          P.IdentificacaoNfse.Cnpj = Texto(CpfCnpj, "Cnpj");
        P.IdentificacaoNfse.InscricaoMunicipal = Texto(Id, "InscricaoMunicipal");
        P.IdentificacaoNfse.CodigoMunicipio = Texto(Id, "CodigoMunicipio");
      });
}

void RegistraSigCorp(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proSigCorp, {TVersaoNFSe::ve203},
                    FabricaDe<TVEZuNFSeProviderSigCorp203>(&PerfilSigCorp203));
  Registro.Registra(TnfseProvedor::proSigCorp, {TVersaoNFSe::ve204},
                    FabricaDe<TVEZuNFSeProviderABRASFv2>(&PerfilSigCorp204));
}

}  // namespace NFSe
