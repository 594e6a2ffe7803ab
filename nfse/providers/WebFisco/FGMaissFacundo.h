/*
 * Declares two provider variants that inherit their constructors and nearly all behaviour from the
 * WebFisco classes. Each variant's provider overrides the creation methods, so code working
 * through the base class gets that variant's writer, reader and web service. The writers and
 * readers differ from their bases in the class name they report.
 */
#pragma once
// FGMaiss and Facundo: the WebFisco family with the SOAP action base of
// their vendor, which the provider's section of the municipality table
// gives (key "UriBaseAcao").
#include <memory>
#include <string>

#include "nfse/providers/WebFisco/WebFisco.h"

namespace NFSe {

const TPerfilProvedor& PerfilFGMaiss();
const TPerfilProvedor& PerfilFacundo();

class TNFSeW_FGMaiss : public TNFSeW_WebFisco {
public:
  using TNFSeW_WebFisco::TNFSeW_WebFisco;
  std::string NomeClasse() const override { return "TNFSeW_FGMaiss"; }
};

class TNFSeR_FGMaiss : public TNFSeR_WebFisco {
public:
  using TNFSeR_WebFisco::TNFSeR_WebFisco;
  std::string NomeClasse() const override { return "TNFSeR_FGMaiss"; }
};

// Adds no behaviour: the SOAP action base arrives through the inherited constructor, so the
// variant needs a different argument and not different code.
class TVEZuNFSeXWebserviceFGMaiss : public TVEZuNFSeXWebserviceWebFisco {
public:
  using TVEZuNFSeXWebserviceWebFisco::TVEZuNFSeXWebserviceWebFisco;
};

class TVEZuNFSeProviderFGMaiss : public TVEZuNFSeProviderWebFisco {
public:
  using TVEZuNFSeProviderWebFisco::TVEZuNFSeProviderWebFisco;

protected:
  std::unique_ptr<TNFSeWClass> CriaEscritor(TNFSe& NFSe) override;
  std::unique_ptr<TNFSeRClass> CriaLeitor(TNFSe& NFSe) override;
  // WebFisco's CriaServicoWeb resolves the URL and then calls this virtual method, so an override
  // changes which object is built and leaves the URL handling shared.
  std::unique_ptr<TVEZuNFSeXWebservice> CriaServicoWebNaUrl(TOperacaoNFSe Servico,
                                                             const std::string& URL) override;
};

class TNFSeW_Facundo : public TNFSeW_WebFisco {
public:
  using TNFSeW_WebFisco::TNFSeW_WebFisco;
  std::string NomeClasse() const override { return "TNFSeW_Facundo"; }
};

class TNFSeR_Facundo : public TNFSeR_WebFisco {
public:
  using TNFSeR_WebFisco::TNFSeR_WebFisco;
  std::string NomeClasse() const override { return "TNFSeR_Facundo"; }
};

class TVEZuNFSeXWebserviceFacundo : public TVEZuNFSeXWebserviceWebFisco {
public:
  using TVEZuNFSeXWebserviceWebFisco::TVEZuNFSeXWebserviceWebFisco;
};

// Kept apart from the FGMaiss provider, with no inheritance between them, so either can change
// without touching the other.
class TVEZuNFSeProviderFacundo : public TVEZuNFSeProviderWebFisco {
public:
  using TVEZuNFSeProviderWebFisco::TVEZuNFSeProviderWebFisco;

protected:
  std::unique_ptr<TNFSeWClass> CriaEscritor(TNFSe& NFSe) override;
  std::unique_ptr<TNFSeRClass> CriaLeitor(TNFSe& NFSe) override;
  std::unique_ptr<TVEZuNFSeXWebservice> CriaServicoWebNaUrl(TOperacaoNFSe Servico,
                                                             const std::string& URL) override;
};

}  // namespace NFSe
