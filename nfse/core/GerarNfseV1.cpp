#include "nfse/core/GerarNfseV1.h"

#include <algorithm>
#include <exception>
#include <variant>

#include "nfse/core/AuxiliarProvedor.h"
#include "nfse/core/MensagemXml.h"
#include "nfse/core/NFSeException.h"
#include "nfse/core/NFSeWebserviceResponse.h"
#include "nfse/core/NotasFiscais.h"
#include "nfse/core/VEZuNFSeXProvider.h"
#include "nfse/tables/TextoXml.h"
#include "platform/base/Texto.h"

namespace NFSe {

namespace {

std::string Texto(TElementoXml No, const char* Nome) {
  const TElementoXml Filho = No ? No.FilhoLocal(Nome) : TElementoXml();
  return Filho ? Utf8::Apara(Filho.Texto()) : std::string();
}

TDateTime DataHora(TElementoXml No, const char* Nome) {
  const TElementoXml Filho = No.FilhoLocal(Nome);
  if (!Filho) return 0;
  const TValorCampoXml V = LeConteudoTipado(Filho.Nome(), Filho.Texto(), tcxDataHora);
  const auto* D = std::get_if<TDataHoraCampoXml>(&V);
  return D ? D->Valor : 0;
}

// The RPS number of a returned note, by its path; none when a step is missing.
TElementoXml NumeroRps(TElementoXml Comp) {
  TElementoXml No = Comp;
  for (const char* Nome : {"Nfse", "InfNfse", "IdentificacaoRps", "Numero"}) {
    No = No.FilhoLocal(Nome);
    if (!No) return {};
  }
  return No;
}

}  // namespace

bool TGerarNfseV1::Serve(TModoEnvioNFSe Modo) const {
  return std::find(Modos.begin(), Modos.end(), Modo) != Modos.end();
}

std::string MontaGerarNfseEnvio(TEnvelopeGerarNfse Envelope, const std::string& Xmlns,
                                const std::string& ListaRps, const TLoteGerarNfse& Lote) {
  const std::string Declaracao = Xmlns.empty() ? std::string() : DeclaracaoNamespacePadrao(Xmlns);
  TMensagemXml M;
  M.Abre("", "GerarNfseEnvio", Declaracao);
  if (Envelope == TEnvelopeGerarNfse::egLoteRps)
    M.Abre("", "LoteRps", Lote.Atributos)
        .Campo("", "NumeroLote", Lote.Numero)
        .Campo("", "Cnpj", Lote.Cnpj)
        .Campo("", "InscricaoMunicipal", Lote.InscricaoMunicipal)
        .Campo("", "QuantidadeRps", std::to_string(Lote.Quantidade))
        .Abre("", "ListaRps")
        .Pronto(ListaRps)
        .Fecha("", "ListaRps")
        .Fecha("", "LoteRps");
  else
    M.Pronto(ListaRps);
  return M.Fecha("", "GerarNfseEnvio").Xml();
}

void LeRetornoGerarNfse(const TGerarNfseV1& Estrategia, TVEZuNFSeXProvider& Provedor,
                        TNotasFiscais& Notas, TNFSeEmiteResponse& Resposta,
                        const std::function<void(TElementoXml, const std::string&)>& LeMensagens) {
  Resposta.Sucesso = false;
  try {
    const std::optional<TArvoreXml> Documento = LeRetorno(Resposta);
    if (!Documento) return;
    const TElementoXml Raiz = Documento->Raiz();
    if (!Raiz) throw EVEZuNFSeException(TextoArquivoXmlVazio);
    // The family's reading falls back to the batch list when the first is
    // absent: the batch list is read by name only beside the first.
    LeMensagens(Raiz, "ListaMensagemRetorno");
    if (Raiz.FilhoLocal("ListaMensagemRetorno") && Raiz.FilhoLocal("ListaMensagemRetornoLote"))
      LeMensagens(Raiz, "ListaMensagemRetornoLote");
    Resposta.Data = DataHora(Raiz, "DataRecebimento");
    Resposta.Protocolo = Texto(Raiz, "Protocolo");
    if (Estrategia.CodigoVerificacao)
      Resposta.CodigoVerificacao = Texto(Raiz, "CodigoVerificacao");
    const TElementoXml Lista = ListaNfseDe(Raiz);
    if (!Lista) {
      AdicionaErro(Resposta, TMensagemNFSe::msgSemListaNfse);
      return;
    }
    size_t Carregadas = 0;
    for (const TElementoXml& Comp : Lista.Filhos("CompNfse")) {
      const TElementoXml Numero = NumeroRps(Comp);
      if (!Numero) {
        if (Estrategia.IgnoraNotaIncompleta) continue;
        throw EVEZuNFSeException(
            "CompNfse sem Nfse/InfNfse/IdentificacaoRps/Numero no retorno.");
      }
      TNotaFiscal& Carregada = Provedor.CarregaNotaXml(
          Notas.BuscaPorNumeroRps(Utf8::Apara(Numero.Texto())), Comp.XmlExterno());
      Provedor.SalvaArquivoNFSe(Carregada);
      ++Carregadas;
    }
    if (Carregadas == 0) {
      AdicionaErro(Resposta, TMensagemNFSe::msgNenhumaNFSe);
      return;
    }
    Resposta.Sucesso = Resposta.Erros.Count() == 0;
  } catch (const std::exception& E) {
    AdicionaErro(Resposta, TMensagemNFSe::msgErroConexao, E.what());
  }
}

}  // namespace NFSe
