#pragma once
// The manifests of the MDF-e component. Each manifest holds its model with
// the writer and reader bound to it, and what happened to it: the XML last
// written or loaded, the signed XML, the writer's alerts, the texts of the
// last failed validation and the file it lives in. Text is UTF-8; a loaded
// text whose declaration names another encoding is converted from it.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "fiscal/core/DocumentosDFe.h"
#include "fiscal/mdfe/MDFe.h"
#include "fiscal/mdfe/MDFeR.h"
#include "fiscal/mdfe/MDFeW.h"

class TFormaCanonica;
class TVEZuDFe;

namespace MDFe {

class TVEZuMDFe;

class Manifesto {
public:
  explicit Manifesto(TVEZuMDFe& Componente);

  TMDFe MDFe;
  TMDFeW MDFeW{MDFe};
  TMDFeR MDFeR{MDFe};

  std::string XmlAssinado;  // empty until signed or a signed XML is loaded
  std::string XmlOriginal;  // with its XML declaration
  std::string Alertas;      // one a line
  std::string ErroValidacao;
  std::string ErroValidacaoCompleto;
  std::string NomeArquivo;

  // Writes the XML with the configuration's options and answers XmlOriginal;
  // a recomputed key moves NomeArquivo within its folder.
  std::string GeraXml();
  // Checks the issuer against the certificate (unless OnAntesDeAssinar is
  // set), writes, signs infMDFe, adds the QR code and writes again; saves
  // when the settings ask for it.
  void Assina();
  // Raises EVEZuMDFeException when the modal group or the manifest does not
  // pass its schema.
  void Valida();
  bool LeXml(const std::string& Xml);
  bool GravaXml(const std::string& NomeArq = "", const std::string& Pasta = "");
  // The key's digits + "-mdfe.xml"; raises EVEZuMDFeException without digits.
  std::string CalculaNomeArquivo() const;
  std::string CalculaPastaArquivo() const;  // with its final "/"
  std::string CalculaNomeArquivoCompleto(std::string NomeArq, std::string Pasta) const;
  void AtribuiXmlOriginal(const std::string& Xml);
  const std::string& LeXmlAssinado();
  std::string LeNumeroId() const;
  int LeCStat() const { return MDFe.procMDFe.cStat; }
  const std::string& LeMotivo() const { return MDFe.procMDFe.xMotivo; }
  bool VerificaAutorizacaoMDFe() const;
  bool VerificaProcessado() const;

private:
  // Writes with the configuration's options; Forma, when given, follows the
  // writing.
  void EscreveXml(TFormaCanonica* Forma);
  void ConfereEmitente();
  void LeAssinatura();

  TVEZuMDFe& FComponente;
};

class TManifestos : public TDocumentosDFe {
public:
  // Dono must be a TVEZuMDFe.
  explicit TManifestos(TVEZuDFe& Dono);

  Manifesto& AdicionaManifesto();
  Manifesto& PegaItem(size_t Indice) const { return *FItens.at(Indice); }
  size_t Quantidade() const override { return FItens.size(); }
  std::string ChaveDocumento(size_t Indice) const override { return PegaItem(Indice).LeNumeroId(); }
  std::string NumeroDocumento(size_t Indice) const override {
    return std::to_string(PegaItem(Indice).MDFe.ide.nMDF);
  }
  bool DocumentoAutorizado(size_t Indice) const override {
    return PegaItem(Indice).VerificaAutorizacaoMDFe();
  }
  TProcDFe& ProtocoloDocumento(size_t Indice) const override { return PegaItem(Indice).MDFe.procMDFe; }
  void Limpa() { FItens.clear(); }

  void GeraXmlTodos();
  void AssinaTodos();
  void ValidaTodos();
  // One manifest per "mdfeProc", "procMDFe" or "MDFe" of the text; true
  // when the collection holds any manifest.
  bool CarregaTexto(const std::string& Texto, bool GerarXml = false);
  // A file that does not read raises EInOutError.
  bool CarregaArquivo(const std::string& Arquivo, bool GerarXml = false);

private:
  TVEZuMDFe& FDono;
  std::vector<std::unique_ptr<Manifesto>> FItens;
};

}  // namespace MDFe
