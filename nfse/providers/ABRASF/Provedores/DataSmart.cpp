// DataSmart: ABRASF 2.02, one RPS per GerarNfse, through an RPC service whose
// operation element points to a sibling holding the escaped header and
// message, the user's credentials and the municipality's database alias.
// Its error answers come in "gerarNfseResponse" whatever the operation.
#include <functional>
#include <string>

#include "nfse/core/MensagemXml.h"
#include "nfse/core/NotasFiscais.h"
#include "nfse/core/PerfilProvedor.h"
#include "nfse/core/VEZuNFSeX.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "nfse/providers/ABRASF/RespostaABRASF.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv2.h"

namespace NFSe {

namespace {

using O = TOperacaoNFSe;
using F = TFonteCredencial;
using namespace RespostaABRASF;

TLinhaOperacao LinhaDataSmart(O Servico, const char* Elemento, const char* Operacao,
                              std::vector<std::string> Caminho) {
  TLinhaOperacao L;
  L.Servico = Servico;
  L.Op = Elemento;
  L.Acao = Operacao;
  L.Caminho = std::move(Caminho);
  return L;
}

const TPerfilProvedor PerfilDataSmart = [] {
  TPerfilProvedor P;
  P.Geral.UseCertificateHTTP = false;
  P.Geral.ModoEnvio = TModoEnvioNFSe::envGerarNFSe;
  TVEZuNFSeXAutenticacao Au;
  Au.RequerCertificado = false;
  Au.RequerLogin = true;
  P.Geral.Autenticacao = Au;
  TVEZuNFSeXServicosDispobilizados S;
  S.EnviarUnitario = S.ConsultarRps = S.ConsultarFaixaNfse = S.CancelarNfse = true;
  P.Geral.ServicosDisponibilizados = S;
  P.Versoes = {"2.02", "2.02"};
  P.Mensagens.FormaCabecalho = TFormaCabecalho::fcAbrasf;
  P.Escritor = {{"NrOcorrCodigoTributacaoMunicipio", -1},
                {"IdentificarDeclaracao", false},
                {"IdentificarRps", true}};
  P.Uris = {{"DataSmart", TFonteUri::fuSecao},
            {"Abrasf2", TFonteUri::fuConstante, Uris::Abrasf2}};
  P.SoHttps = true;
  TOperacoesPerfil& Op = P.Operacoes;
  Op.Forma.Antes =
      TMensagemXml().Abre("dat:", "{Acao}").Vazio("", "parameters", " href=\"#1\"").Fecha("dat:", "{Acao}").Xml();
  Op.Forma.Envoltorios = {{"{Op}", "nfse", "", TLocalNamespace::lnNenhum, {"id=\"1\""}}};
  Op.Forma.Cabecalho = {"nfseCabecMsg", TConteudoParte::cpEscapado};
  Op.Forma.Dados = {"nfseDadosMsg", TConteudoParte::cpEscapado};
  TElementoCredencial Alias{"Prefeitura", F::fcParametroPorAmbiente, "AliasCidade",
                            "AliasCidadeHomologacao"};
  Alias.PadraoHomologacao = "YYEBQ_PCOCCRFTIJSZ";
  Op.Forma.Credenciais = {{"", {{"Username", F::fcWSUser}, {"Password", F::fcWSSenha}, Alias}}};
  Op.Namespaces = {{"dat", "DataSmart"}, {"nfse", "Abrasf2"}};
  Op.Acao = {TOrigemAcao::oaPapel, "DataSmart"};
  Op.Linhas = {
      LinhaDataSmart(O::opGerarNFSe, "GerarNfseEnvio", "GerarNfse", {"return", "outputXML"}),
      LinhaDataSmart(O::opConsultarNFSePorFaixa, "ConsultarNfseFaixaEnvio", "ConsultarNfseFaixa",
                     {"return", "outputXML", "gerarNfseResponse", "GerarNfseResposta"}),
      LinhaDataSmart(O::opConsultarNFSeRps, "ConsultarNfsePorRpsEnvio", "ConsultarNfsePorRps",
                     {"return", "outputXML"}),
      LinhaDataSmart(O::opCancelarNFSe, "CancelarNfseEnvio", "CancelarNfse",
                     {"return", "outputXML"}),
  };
  P.AjusteRetorno = {PassoDecodificaEntidadesHtml(), PassoRemoveDeclaracaoXml()};
  return P;
}();

class TVEZuNFSeProviderDataSmart202 : public TVEZuNFSeProviderABRASFv2 {
public:
  using TVEZuNFSeProviderABRASFv2::TVEZuNFSeProviderABRASFv2;

protected:
  void TrataRetornoEmite(TNFSeEmiteResponse& Resposta) override {
    Trata(Resposta, [&](TElementoXml Raiz) {
      const std::vector<TElementoXml> Notas = Raiz.Filhos("CompNfse");
      if (Notas.empty()) AdicionaErro(Resposta, TMensagemNFSe::msgNenhumaNFSe);
      for (const TElementoXml& Comp : Notas)
        if (!CarregaComp(Comp, Resposta, true)) break;
    });
  }

  void TrataRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& Resposta) override {
    Trata(Resposta, [&](TElementoXml Raiz) {
      const TElementoXml Comp = Raiz.FilhoLocal("CompNfse");
      if (!Comp) {
        AdicionaErro(Resposta, TMensagemNFSe::msgNenhumaNFSe);
        return;
      }
      if (const TElementoXml Canc = Comp.FilhoLocal("NfseCancelamento")) {
        Resposta.Cancelamento().DataHora =
            Data(Canc.FilhoLocal("Confirmacao"), "DataHora", tcxDataHora);
        Resposta.DescSituacao = SituacaoNotaCancelada;
      }
      CarregaComp(Comp, Resposta, true);
    });
  }

  void TrataRetornoConsultaNFSeporFaixa(TNFSeConsultaNFSeResponse& Resposta) override {
    Trata(Resposta, [&](TElementoXml Raiz) {
      const std::vector<TElementoXml> Notas = Raiz.Filhos("CompNfse");
      if (Notas.empty()) AdicionaErro(Resposta, TMensagemNFSe::msgNenhumaNFSe);
      for (const TElementoXml& Comp : Notas)
        if (!CarregaComp(Comp, Resposta, false)) break;
    });
  }

  void TrataRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) override {
    Trata(Resposta, [&](TElementoXml Raiz) {
      const TElementoXml Ret = Raiz.FilhoLocal("cancelarNfseResponse");
      if (!Ret) {
        CancelamentoNaoConfirmado(Resposta, TMensagemNFSe::msgSemRetornoCancelamento);
        return;
      }
      TElementoXml Canc = Ret.FilhoLocal("CancelarNfseResposta");
      if (Canc) Canc = Canc.FilhoLocal("RetCancelamento");
      if (Canc) Canc = Canc.FilhoLocal("NfseCancelamento");
      if (!Canc) {
        CancelamentoNaoConfirmado(Resposta, TMensagemNFSe::msgSemNfseCancelamento);
        return;
      }
      const TElementoXml Confirmacao = Canc.FilhoLocal("Confirmacao");
      if (!Confirmacao) {
        CancelamentoNaoConfirmado(Resposta, TMensagemNFSe::msgSemConfirmacaoCancelamento);
        return;
      }
      TRetCancelamento& RetCanc = Resposta.RetCancelamento();
      RetCanc.DataHora = Data(Confirmacao, "DataHora", tcxDataHora);
      const TElementoXml Pedido = Confirmacao.FilhoLocal("Pedido");
      const TElementoXml Inf = Pedido ? Pedido.FilhoLocal("InfPedidoCancelamento") : TElementoXml();
      if (!Inf) return;
      TPedidoCancelamento& P = RetCanc.Pedido;
      P.CodigoCancelamento = Texto(Inf, "CodigoCancelamento");
      const TElementoXml Id = Inf.FilhoLocal("IdentificacaoNfse");
      if (!Id) return;
      P.IdentificacaoNfse.Numero = Texto(Id, "Numero");
      P.IdentificacaoNfse.InscricaoMunicipal = Texto(Id, "InscricaoMunicipal");
      P.IdentificacaoNfse.CodigoMunicipio = Texto(Id, "CodigoMunicipio");
      if (const TElementoXml CpfCnpj = Id.FilhoLocal("CpfCnpj")) {
        P.IdentificacaoNfse.Cnpj = Texto(CpfCnpj, "Cnpj");
        if (P.IdentificacaoNfse.Cnpj.empty()) P.IdentificacaoNfse.Cnpj = Texto(CpfCnpj, "Cpf");
      }
    });
  }

private:
  // An error answer's messages, else Passo; success when no error was reported.
  void Trata(TNFSeWebserviceResponse& Resposta, const std::function<void(TElementoXml)>& Passo) {
    TrataRetorno(
        Resposta, [](TElementoXml) {},
        [&](TElementoXml Raiz) {
          if (const TElementoXml Erro = Raiz.FilhoLocal("gerarNfseResponse")) {
            const TElementoXml Lista = Erro.FilhoLocal("GerarNfseResposta");
            LeMensagensRetorno(Lista ? Lista : Erro, Resposta);
          } else {
            Passo(Raiz);
          }
          Resposta.Sucesso = Resposta.Erros.Count() == 0;
        });
  }

  // The note of the answer's CompNfse, found by its RPS (else by its number,
  // else a new one), loaded and saved; with Campos its number, code and date
  // go to the response. False ("X203") without its InfNfse.
  bool CarregaComp(TElementoXml Comp, TNFSeWebserviceResponse& Resposta, bool Campos) {
    const TElementoXml Nfse = Comp.FilhoLocal("Nfse");
    const TElementoXml Inf = Nfse ? Nfse.FilhoLocal("InfNfse") : TElementoXml();
    if (!Inf) {
      AdicionaErro(Resposta, TMensagemNFSe::msgNenhumaNFSe);
      return false;
    }
    const std::string Numero = Texto(Inf, "Numero");
    if (Campos) {
      Resposta.NumeroNota = Numero;
      Resposta.CodigoVerificacao = Texto(Inf, "CodigoVerificacao");
      Resposta.Data = Data(Inf, "DataEmissao", tcxData);
    }
    TElementoXml No = Inf;
    for (const char* Nome : {"DeclaracaoPrestacaoServico", "InfDeclaracaoPrestacaoServico", "Rps",
                             "IdentificacaoRps"})
      if (No) No = No.FilhoLocal(Nome);
    const std::string Rps = Texto(No, "Numero");
    TNotasFiscais& Notas = Componente().NotasFiscais();
    TNotaFiscal* Nota =
        !Rps.empty() ? Notas.BuscaPorNumeroRps(Rps) : Notas.BuscaPorNumeroNFSe(Numero);
    SalvaArquivoNFSe(CarregaNotaXml(Nota, Comp.XmlExterno()));
    return true;
  }
};

}  // namespace

void RegistraDataSmart(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proDataSmart,
                    FabricaDe<TVEZuNFSeProviderDataSmart202>(&PerfilDataSmart));
}

}  // namespace NFSe
