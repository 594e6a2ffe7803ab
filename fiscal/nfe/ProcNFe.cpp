#include "fiscal/nfe/ProcNFe.h"

namespace {

// A cancelled note's situation (status 101, 151 or 155) holds its protocol
// in "infCanc"; the reception time carries the offset of the authorising
// state from layout 3.10 on.
constexpr TLeiauteProcDFe LeiauteNFe = {
    .Documento = "NFe",
    .Processado = "nfeProc",
    .Namespace = NamespaceNFe,
    .IdAlerta = "NFE",
    .DescricaoDocumento = "NF-e",
    .DescricaoArquivo = "",
    .DescricaoChave = "Numero da chave da NFe",
    .DescricaoSemOrigem = "",
    .VersaoComFuso = "3.10",
    .StatusCancelado = {"101", "151", "155"},
    .ExigeTextos = true,
    .FusoContingencia = true,
    .IdNoProtocolo = true,
    .GrupoFisco = false,
    .ReciboLimpaNumero = false,
    .SituacaoAparada = false,
    .SituacaoExigeGrupo = true,
};

}  // namespace

TProcNFe::TProcNFe() : TProcDFe(LeiauteNFe) {}
