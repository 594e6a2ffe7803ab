#pragma once
// The provider of the municipalities on Siat: the ISSDSF layout and
// operations, sent by default as an asynchronous batch to a web service of
// four operations that carries the request as escaped text.
#include <memory>
#include <string>

#include "nfse/providers/ISSDSF/ISSDSF.h"
#include "nfse/providers/ISSDSF/ISSDSFLayout.h"

namespace NFSe {

// The ISSDSF settings, with the asynchronous batch as the default send.
const TPerfilProvedor& PerfilSiat();

class TNFSeW_Siat : public TNFSeW_ISSDSF {
public:
  using TNFSeW_ISSDSF::TNFSeW_ISSDSF;
  std::string NomeClasse() const override { return "TNFSeW_Siat"; }
};

class TNFSeR_Siat : public TNFSeR_ISSDSF {
public:
  using TNFSeR_ISSDSF::TNFSeR_ISSDSF;
  std::string NomeClasse() const override { return "TNFSeR_Siat"; }
};

class TVEZuNFSeProviderSiat : public TVEZuNFSeProviderISSDSF {
public:
  using TVEZuNFSeProviderISSDSF::TVEZuNFSeProviderISSDSF;

protected:
  std::unique_ptr<TNFSeWClass> CriaEscritor(TNFSe& NFSe) override;
  std::unique_ptr<TNFSeRClass> CriaLeitor(TNFSe& NFSe) override;
  std::unique_ptr<TVEZuNFSeXWebservice> CriaServicoWebNaUrl(TOperacaoNFSe Servico,
                                                             const std::string& URL,
                                                             const std::string& NameSpace) override;
};

class TVEZuNFSeXWebserviceSiat : public TVEZuNFSeXWebserviceSoap11 {
public:
  TVEZuNFSeXWebserviceSiat(TVEZuNFSeX& Componente, std::string URL, TOperacaoNFSe Operacao,
                           std::string NameSpace);

  std::string Recepcionar(const std::string& Cabecalho, const std::string& Mensagem) override;
  std::string ConsultarLote(const std::string& Cabecalho, const std::string& Mensagem) override;
  std::string ConsultarNFSe(const std::string& Cabecalho, const std::string& Mensagem) override;
  std::string Cancelar(const std::string& Cabecalho, const std::string& Mensagem) override;

protected:
  // As ISSDSF's, keeping the prefixes of the tags.
  std::string AjustaXmlRetorno(const std::string& Retorno) override;

private:
  std::string Envia(TOperacaoNFSe Operacao, const std::string& Mensagem);
  std::string FNameSpace;
};

}  // namespace NFSe
