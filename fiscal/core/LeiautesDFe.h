#pragma once
// The rows of the DF-e kinds in the machinery they share: the names of their
// elements and the points where their layouts part.
#include "fiscal/core/Auxiliar.h"
#include "fiscal/core/Conversao.h"
#include "fiscal/core/ProcDFe.h"
#include "fiscal/core/WebServicesDFe.h"

// A cancelled note's situation (status 101, 151 or 155) holds its protocol
// in "infCanc"; the reception time carries the offset of the authorising
// state from layout 3.10 on.
inline constexpr TLeiauteProcDFe LeiauteProcNFe = {
    .Documento = "NFe",
    .Processado = "nfeProc",
    .Namespace = "http://www.portalfiscal.inf.br/nfe",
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

// A cancelled manifest's situation (status 101) holds its protocol in
// "infCanc"; the reception time carries the offset of the state from layout
// 3.00 on.
inline constexpr TLeiauteProcDFe LeiauteProcMDFe = {
    .Documento = "MDFe",
    .Processado = "mdfeProc",
    .Namespace = "http://www.portalfiscal.inf.br/mdfe",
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

inline constexpr TLeiauteServicosDFe LeiauteServicosNFe = {
    .Tipo = "NFe",
    .Namespace = LeiauteProcNFe.Namespace,
    .SiglaUf = ObtemSiglaDaUf,
    .NaoConfirmados = "Nota(s) não confirmadas:\r\n",
    .ElementoEvento = "evento",
    .ElementoRetEvento = "retEvento",
    .TamanhoMaximoLote = 512000,
    .DigitosRecibo = 15,
    .ReciboDaResposta = true,
    .MensagemNoProtocolo = true,
};

inline constexpr TLeiauteServicosDFe LeiauteServicosMDFe = {
    .Tipo = "MDFe",
    .Namespace = LeiauteProcMDFe.Namespace,
    .SiglaUf = ConverteCodigoUfEmSigla,
    .NaoConfirmados = "Manifesto(s) não confirmado(s):\r\n",
    .ElementoEvento = "eventoMDFe",
    .ElementoRetEvento = "retEventoMDFe",
    .TamanhoMaximoLote = 1048576,
    .DigitosRecibo = 0,
    .ReciboDaResposta = false,
    .MensagemNoProtocolo = false,
};
