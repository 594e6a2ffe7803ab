#include "fiscal/mdfe/ProcMDFe.h"

#include "fiscal/core/Auxiliar.h"

namespace MDFe {

namespace {

// A cancelled manifest's situation (status 101) holds its protocol in
// "infCanc"; the reception time carries the offset of the state from layout
// 3.00 on.
constexpr TLeiauteProcDFe LeiauteMDFe = {
    .Documento = "MDFe",
    .Processado = "mdfeProc",
    .Namespace = NamespaceMDFe,
    .IdAlerta = "MDFe",
    .DescricaoDocumento = "",
    .DescricaoArquivo = "MDFe",
    .DescricaoChave = "Numero da chave do MDFe",
    .DescricaoSemOrigem = "RECIBO/SITUAÇÃO",
    .VersaoComFuso = "3.00",
    .StatusCancelado = {"101"},
    .ExigeTextos = false,
    .FusoContingencia = false,
    .IdNoProtocolo = false,
    .GrupoFisco = true,
    .ReciboLimpaNumero = true,
    .SituacaoAparada = true,
    .SituacaoExigeGrupo = false,
};

}  // namespace

TProcMDFe::TProcMDFe() : TProcDFe(LeiauteMDFe) {}

std::string TProcMDFe::ProtocoloDosCampos(std::string_view AtributoVersao, bool ComFuso,
                                          int CodigoUf) const {
  return TProcDFe::ProtocoloDosCampos(AtributoVersao, ComFuso, ObtemSiglaDaUf(CodigoUf));
}

}  // namespace MDFe
