#include "regras/fiscal/EmissaoNFe.h"

namespace {

constexpr int PrimeiraSerieSCAN = 900;
constexpr size_t PosicaoSerieSCAN = 22;

TdfTipoEmissao FormaGuardada(int FormaEmissaoNFe) {
  if (FormaEmissaoNFe < 1 || FormaEmissaoNFe > teOffLine + 1) return teNormal;
  return static_cast<TdfTipoEmissao>(FormaEmissaoNFe - 1);
}

TdfTipoEmissao FormaDaChave(std::string_view Chave) { return ChaveSerieSCAN(Chave) ? teSCAN : teNormal; }

}  // namespace

std::string DescricaoAmbiente(TdfTipoAmbiente Ambiente) {
  return Ambiente == taHomologacao ? "Homologação" : "Produção";
}

bool ChaveSerieSCAN(std::string_view Chave) { return Chave.size() > PosicaoSerieSCAN && Chave[PosicaoSerieSCAN] == '9'; }

bool StatusAutorizado(int Status) { return Status == 100 || Status == 150; }

bool StatusDenegado(int Status) { return Status == 110 || Status == 205 || Status == 301 || Status == 302; }

bool StatusCancelado(int Status) { return Status == 101 || Status == 151 || Status == 155; }

TEmissaoNFe EmissaoDaOperacao(TOperacaoNFe Operacao, const TDocumentoEmissaoNFe& Documento) {
  switch (Operacao) {
    case TOperacaoNFe::Transmissao:
    case TOperacaoNFe::StatusServico: return {Documento.Pedida, true};
    case TOperacaoNFe::TransmissaoDPEC: return {teDPEC, true};
    case TOperacaoNFe::LeituraAprovacao:
    case TOperacaoNFe::RecriacaoXML:
    case TOperacaoNFe::Cancelamento:
    case TOperacaoNFe::ConsultaNFeRecebida: return {FormaGuardada(Documento.FormaEmissaoNFe), true};
    case TOperacaoNFe::CCe:
    case TOperacaoNFe::AprovacaoCCe:
    case TOperacaoNFe::ConsultaNFe: return {FormaDaChave(Documento.ChaveNFe), true};
    case TOperacaoNFe::Inutilizacao: return {Documento.SerieNota >= PrimeiraSerieSCAN ? teSCAN : teNormal, true};
    case TOperacaoNFe::ImpressaoDanfe:
    case TOperacaoNFe::EmailDanfe: return {teNormal, false};
    case TOperacaoNFe::ImpressaoInutilizacao: break;
  }
  return {teNormal, true};
}
