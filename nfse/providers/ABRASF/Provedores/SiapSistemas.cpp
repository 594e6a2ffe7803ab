// SiapSistemas: ABRASF 2.03 with lower-case "nfse:" message roots, a fixed
// header sent raw before the data in "nfse:{Op}.Execute", the namespace and
// actions taken from the parameter "AliasCidade", and a batch of its own.
#include "platform/base/TextoLivre.h"
#include "nfse/core/MensagemXml.h"
#include "nfse/core/PerfilProvedor.h"
#include "nfse/core/NotasFiscais.h"
#include "nfse/core/VEZuNFSeX.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv2.h"

namespace NFSe {

namespace {

using O = TOperacaoNFSe;
using M = TConfigMsgDados;

const TPerfilProvedor PerfilSiapSistemas = [] {
  TPerfilProvedor P;
  P.Geral.ConsultaNFSe = false;
  TVEZuNFSeXServicosDispobilizados S;
  S.EnviarLoteAssincrono = S.EnviarLoteSincrono = S.EnviarUnitario = true;
  S.ConsultarLote = S.CancelarNfse = true;
  P.Geral.ServicosDisponibilizados = S;
  P.Assinatura.UsarIdentificador = false;
  P.Versoes.AtribVerLote = "";
  P.Mensagens.Elementos = {
      {&M::LoteRps, {}, {}, "nfse:Enviarloterpsenvio"},
      {&M::LoteRpsSincrono, {}, {}, "nfse:Enviarloterpssincronoenvio"},
      {&M::ConsultarLote, {}, {}, "nfse:Consultarloterpsenvio"},
      {&M::CancelarNFSe, {}, {}, "nfse:Cancelarnfseenvio"},
      {&M::GerarNFSe, {}, {}, "nfse:Gerarnfseenvio"},
  };
  P.Mensagens.FormaCabecalho = TFormaCabecalho::fcTexto;
  P.Mensagens.TextoCabecalho = TMensagemXml()
                                    .Abre("nfse:", "Cabecalho", " xmlns=\"{Uri:Abrasf2}\"")
                                    .Campo("", "Versao", "1.0")
                                    .Campo("", "versaoDados", "2.03")
                                    .Fecha("nfse:", "Cabecalho")
                                    .Xml();
  P.Schemas.Validar = false;
  P.Escritor = {{"FormatoAliq", static_cast<int32_t>(tcxDecimal2)},
                {"NrOcorrCodigoPaisServico", -1},
                {"NrOcorrRegimeEspecialTributacao", -1},
                {"NrOcorrId", 1},
                {"TagTomador", std::string("TomadorServico")}};
  P.Uris = {{"Abrasf2", TFonteUri::fuConstante, Uris::Abrasf2},
            {"Alias", TFonteUri::fuParametro, "AliasCidade", "RPS"},
            {"AliasAcao", TFonteUri::fuParametro, "AliasCidade", "RPSaction/"}};
  TOperacoesPerfil& Op = P.Operacoes;
  Op.Forma.Envoltorios = {{"{Op}", "nfse"}};
  Op.Forma.CabecalhoSemElemento = true;
  Op.Namespaces = {{"nfse", "Alias"}};
  Op.Acao = {TOrigemAcao::oaPapel, "AliasAcao"};
  Op.Caminho = {"{Resposta}"};
  Op.Linhas = {
      {O::opRecepcionar, "RecepcionarLoteRps.Execute", "Enviarloterpsresposta",
       "ARECEPCIONARLOTERPS.Execute"},
      {O::opRecepcionarSincrono, "RecepcionarLoteRpsSincrono.Execute",
       "Enviarloterpssincronoresposta", "ARECEPCIONARLOTERPSSINCRONO.Execute"},
      {O::opGerarNFSe, "GerarNfse.Execute", "Gerarnfseresposta", "AGERARNFSE.Execute"},
      {O::opConsultarLote, "ConsultarLoteRps.Execute", "Consultarloterpsresposta",
       "ACONSULTARLOTERPS.Execute"},
      {O::opCancelarNFSe, "CancelarNfse.Execute", "Cancelarnfseresposta",
       "ACANCELARNFSE.Execute"},
  };
  return P;
}();

// The batches without attributes on "LoteRps", the emitter's document inside
// "Cnpj" and the batch's identifier and version closing it.
class TVEZuNFSeProviderSiapSistemas203 : public TVEZuNFSeProviderABRASFv2 {
public:
  using TVEZuNFSeProviderABRASFv2::TVEZuNFSeProviderABRASFv2;

protected:
  void GeraMsgDadosEmite(TNFSeEmiteResponse& Resposta, TNFSeParamsResponse& Params) override {
    const TModoEnvioNFSe Modo = Resposta.ModoEnvio;
    if (Modo != TModoEnvioNFSe::envLoteAssincrono && Modo != TModoEnvioNFSe::envLoteSincrono) {
      TVEZuNFSeProviderABRASFv2::GeraMsgDadosEmite(Resposta, Params);
      return;
    }
    const std::string& p = Params.Prefixo;
    const std::string& t = Params.Prefixo2;
    const std::string& E = Params.TagEnvio;
    const TEmitenteConfNFSe& Emitente = Componente().Configuracoes().Geral().Emitente;
    const std::string& Lote = Resposta.NumeroLote;
    Resposta.XmlEnvio = TMensagemXml()
                            .Abre(p, E, Params.NameSpace)
                            .Abre(p, "LoteRps", Params.NameSpace2)
                            .Campo(t, "NumeroLote", Lote)
                            .Abre(t, "Cnpj")
                            .Pronto(MontaTagCnpjCpf(Emitente.CNPJ, t))
                            .Fecha(t, "Cnpj")
                            .Pronto(MontaTagInscricaoMunicipal(Emitente.InscMun, t))
                            .Campo(t, "QuantidadeRps",
                                   std::to_string(Componente().NotasFiscais().Count()))
                            .Abre(t, "ListaRps")
                            .Pronto(Params.Xml)
                            .Fecha(t, "ListaRps")
                            .Campo(t, "Id", "Lote_" + Lote)
                            .Campo(t, "Versao", PegaConfigWebServices().VersaoDados)
                            .Fecha(p, "LoteRps")
                            .Fecha(p, E)
                            .Xml();
  }
};

}  // namespace

void RegistraSiapSistemas(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proSiapSistemas,
                    FabricaDe<TVEZuNFSeProviderSiapSistemas203>(&PerfilSiapSistemas));
}

}  // namespace NFSe
