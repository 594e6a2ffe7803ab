#pragma once
// The notes of the NF-e component. Each note holds its document model with
// the writer and reader bound to it, and what happened to it: the XML last
// written or loaded, the signed XML, the writer's alerts, the messages of the
// last schema validation and the file it lives in. Text is UTF-8; a loaded
// text whose declaration names another encoding is converted from it.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "fiscal/core/DocumentosDFe.h"
#include "fiscal/nfe/NFe.h"
#include "fiscal/nfe/NFeR.h"
#include "fiscal/nfe/NFeW.h"

class TFormaCanonica;
class TVEZuDFe;
class TComponenteNFe;

class NotaFiscal {
public:
  explicit NotaFiscal(TComponenteNFe& Componente);

  TNFe NFe;
  TNFeW NFeW{NFe};
  TNFeR NFeR{NFe};

  std::string TextoXmlAssinado;  // empty until signed or a signed XML is loaded
  std::string TextoXml;          // with its XML declaration
  std::string AlertasGeracao;    // one a line
  std::string MensagemValidacao;
  std::string MensagemValidacaoDetalhada;
  std::string ArquivoXml;

  // Writes the XML with the configuration's options and answers TextoXml;
  // a recomputed key moves ArquivoXml within its folder. A signature that
  // no longer verifies over the written content is dropped, with an alert.
  const std::string& GeraXml();
  // Checks the issuer against the certificate (unless OnAntesDeAssinar is
  // set), writes, signs infNFe and, for an NFC-e, adds the QR code and
  // writes again; saves when the settings ask for it.
  void Assina();
  // Raises EVEZuNFeException when the XML does not pass the schema, then
  // runs the component's business rules (TComponenteNFe::RegrasNFe).
  void Valida();
  bool LeXml(const std::string& Xml);
  bool GravaXmlNFe(const std::string& NomeArquivo = "", const std::string& Pasta = "");
  // The key's digits + "-nfe.xml"; raises EVEZuNFeException without digits.
  std::string MontaNomeArquivo() const;
  std::string MontaPastaArquivo() const;  // with its final "/"
  std::string MontaCaminhoArquivo(std::string NomeArquivo, std::string Pasta) const;
  const std::string& PegaXmlAssinado();
  void AtribuiXmlOriginal(const std::string& Xml);
  std::string PegaNumId() const;
  int PegaCStat() const { return NFe.procNFe.cStat; }
  const std::string& PegaMotivo() const { return NFe.procNFe.xMotivo; }
  bool VerificaAutorizacaoNFe() const;
  bool VerificaProcessada() const;

private:
  // Writes with the configuration's options; Forma, when given, follows the
  // writing; with ConfereResumo it also tells whether the signature made
  // here still covers what was written.
  void EscreveXml(TFormaCanonica* Forma, bool ConfereResumo = false);
  // TextoXml from what the writer wrote, its text taken (the writer's left
  // empty); signed when the writer wrote the signature.
  void AtribuiXmlEscrito();
  bool AssinaturaObsoleta(TFormaCanonica* Conferida) const;
  void ConfereEmitente();
  void LeAssinatura();

  TComponenteNFe& FComponente;
  // The signature this note made last, as AssinaturaFeita marks it, and its
  // digest.
  std::string FAssinaturaFeita;
  TSSLDgst FResumoFeito = dgstSHA1;
};

// Far above any real NF-e or batch of them: a larger file is not read.
inline constexpr size_t TamanhoMaximoArquivoNFe = size_t{16} << 20;

class TNotasFiscais : public TDocumentosDFe {
public:
  // Dono must be an NF-e component.
  explicit TNotasFiscais(TVEZuDFe& Dono);

  NotaFiscal& AdicionaNotaNFe();
  NotaFiscal& PegaItemNFe(size_t Indice) const { return *FItens.at(Indice); }
  size_t Quantidade() const override { return FItens.size(); }
  std::string ChaveDocumento(size_t Indice) const override { return PegaItemNFe(Indice).PegaNumId(); }
  std::string NumeroDocumento(size_t Indice) const override {
    return std::to_string(PegaItemNFe(Indice).NFe.ide.nNF);
  }
  bool DocumentoAutorizado(size_t Indice) const override {
    return PegaItemNFe(Indice).VerificaAutorizacaoNFe();
  }
  TProcDFe& ProtocoloDocumento(size_t Indice) const override { return PegaItemNFe(Indice).NFe.procNFe; }
  void Limpa() { FItens.clear(); }

  void GeraXmlTodasNFe();
  void AssinaTodasNFe();
  void ValidaTodasNFe();
  // One note per "NFe" or "nfeProc" of the text; true when the collection
  // holds any note.
  bool CarregaXmlNFe(const std::string& Xml, bool Regerar = false);
  // A file that does not read, or passes TamanhoMaximoArquivoNFe, raises
  // EInOutError.
  bool CarregaArquivoNFe(const std::string& Arquivo, bool Regerar = false);
  // The bytes of that file, already read.
  bool CarregaConteudoArquivoNFe(std::string Conteudo, const std::string& Arquivo, bool Regerar = false);
  // Stops at the first note that is not saved.
  bool GravaXmlTodasNFe(const std::string& Caminho = "");

private:
  TComponenteNFe& FDono;
  std::vector<std::unique_ptr<NotaFiscal>> FItens;
};
